/*
 * Fills the shared list of cash accounts from the server, choosing the SQL by the user's level and
 * joining each row into one text that filialDoItem and contaDoItem later cut by position.
 */
#include "finance/cash/ContasDoCaixa.h"

#include "finance/cash/ConsultasDoCaixa.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"

#include <QComboBox>

namespace cv::finance::caixa {

void encheListaDeCaixas(QComboBox *lista, remote::ConnectionBroker *financeiro, const QString &nivel, const QString &filial)
{
    lista->clear();
    data::ClientDataSet ds;
    ds.setRemoteServer(financeiro);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // The comparison is by text, character by character: "3" and "4" see every branch, while "2",
    // "10" and an empty level see only their own.
    const bool todas = nivel.trimmed() >= QLatin1String("3");
    ds.setCommandText(QString::fromUtf8(todas ? consultas::ContasCaixa : consultas::ContasCaixaDaFilial));
    // Only the one-branch SQL names :Filial.
    if (!todas)
        ds.setParam(QStringLiteral("Filial"), filial.trimmed());
    ds.open();
    const auto campo = [&](int i, const char *nome) { return ds.valueAt(i, ds.fieldByName(QLatin1String(nome))).toString().trimmed(); };
    for (int i = 0; i < ds.recordCount(); ++i)
        lista->addItem(campo(i, "Filial") + QLatin1Char(' ') + campo(i, "IDConta") + QLatin1Char(' ') + campo(i, "Conta") + QLatin1Char(' ')
                       + campo(i, "Descricao"));
    if (lista->count() > 0)
        lista->setCurrentIndex(0);
}

} // namespace cv::finance::caixa
