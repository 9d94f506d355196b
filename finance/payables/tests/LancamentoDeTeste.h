#pragma once
// A payable of the demo's stationery supplier (a BOLETO) entered on the payables screen as a
// clerk fills it, for the tests that walk the payables road.
#include "finance/payables/ContaPagar.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>

namespace cv::finance::lancamento::teste {

// `jaPago`: entered as already paid (in money). The question before the instalments is answered Yes.
inline void lancaContaDaPapelaria(remote::ConnectionBroker *financeiro, ui::RecordingMessageSink &mensagens, double valor,
                                  int parcelas, bool jaPago, const char *documento, const QDate &vencimento)
{
    TForm_ContaPagar t(financeiro);
    t.show();
    QApplication::processEvents();
    t.Novo();
    t.ComboBox_TipoDeConta->setCurrentText(QStringLiteral("BOLETO"));
    const auto poe = [&](const char *campo, const QVariant &v) { t.ClientDataSet_CP->fieldByName(QLatin1String(campo))->setValue(v); };
    poe("Chave", QLatin1String(documento));
    poe("Fornecedor", QStringLiteral("45.678.901/0001-75"));
    poe("Diversos", QStringLiteral("PAPELARIA CENTRAL LTDA"));
    poe("ValorDaCompra", valor);
    poe("Parcelas", parcelas);
    if (jaPago)
        t.ComboBox_TipoLancamento->setCurrentIndex(1);
    t.PropoeContaECentro();
    t.DateEdit_PrimeiroVencimento->setDate(vencimento);
    mensagens.answerYes();
    t.LancarParcelas();
}

} // namespace cv::finance::lancamento::teste
