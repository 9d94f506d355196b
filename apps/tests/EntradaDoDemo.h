#pragma once
// The invoice entry of the demo as a clerk fills it, for the road tests on a fresh demo: the
// sender with the demo's freight table, a Campinas recipient (branch 02's), CIF, one invoice of
// 3 volumes, 250 kg and R$ 5000,00, the freight calculated (F12) and the bill confirmed (F6).

#include "apps/tests/SessaoDoDemo.h"
#include "freight/Frete.h"
#include "freight/LeitorRemoto.h"
#include "invoices/NotaFiscalCadastro.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Sessao.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace cv::test {

inline constexpr auto kRemetenteDoDemo = "61.234.567/0001-17";      // the demo's client with a freight table
inline constexpr auto kDestinatarioDoDemo = "33.445.566/0001-86";   // a Campinas client, served by branch 02

// GerarFatura as the invoice generation screen calls it for `pagador`'s bills `controles` of
// branch 01 in batch `lote`: one instalment on the demo's Bradesco account 002, due in 30 days.
// The server's refusal; empty when invoiced.
inline QString geraFaturaDoDemo(remote::ConnectionBroker &faturamento, const QString &pagador, const QString &lote,
                                const QStringList &controles)
{
    data::DataPacket pk;
    for (const char *c : {"FilialLancamento", "Controle", "FreteTotal"}) {
        data::FieldDef fd;
        fd.name = QLatin1String(c);
        fd.type = fd.name == QLatin1String("FreteTotal") ? data::FieldType::Currency : data::FieldType::String;
        fd.size = 12;
        pk.fields << fd;
    }
    for (const QString &c : controles)
        pk.rows << data::Row{QStringLiteral("01"), c, 0.0};
    double total = 0, referencia = 0;
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    return faturamento.appServer()
        .call(QStringLiteral("GerarFatura"),
              {QStringLiteral("01"), QStringLiteral("01"), pagador, hoje, remote::Arg::ref(total), lote, 0.0, 0.0, QStringLiteral("002"),
               QStringLiteral("001"), 0.0, QDateTime(QDate::currentDate().addDays(30), QTime(0, 0)), QVariant::fromValue(pk), 0.0, 0.0,
               QStringLiteral("REGISTRADO"), QStringLiteral("LASER"), QString(), QString(), QString(),
               QStringLiteral("Faturamento por Cliente TODAS"), remote::Arg::ref(referencia),
               QStringLiteral("NAO") + QStringLiteral("MASTER").leftJustified(15) + QStringLiteral("00042")})
        .toString();
}

// The clerk's session on the demo as the login loads it: MASTER at branch 01, in homologation
// (the demo certificate just laid out), the freight read through the operational server.
inline void abreOCaminhoDoDemo(ServerFixture &f, const ui::RecordingMessageSink &mensagens,
                               std::unique_ptr<freight::LeitorRemoto> &leitor)
{
    abreSessaoDoDemo(f, QDateTime::currentDateTime());
    ASSERT_TRUE(shell::CarregaSessao(QStringLiteral("MASTER"), QStringLiteral("01"), f.broker(), shell::Config()))
        << mensagens.texts().join(u'\n').toStdString();
    ASSERT_EQ(shell::Config().Ambiente, QString::fromUtf8("Homologação"));
    leitor = std::make_unique<freight::LeitorRemoto>(f.broker(remote::identity::Operacional));
    freight::setLeitorDoFrete(leitor.get());
}

// A screen the test keeps (not freed on close) and shows at a work size, its events run.
template <class Tela>
Tela *guardaTela(std::vector<std::unique_ptr<QWidget>> &telas, Tela *t)
{
    t->setAttribute(Qt::WA_DeleteOnClose, false);
    telas.emplace_back(t);
    t->resize(1200, 740);
    t->show();
    QApplication::processEvents();
    return t;
}

// Typed as a clerk types: focus, text, the edit's signal, committed to its field.
inline void digitaNoCampo(ui::DBEdit *e, const QString &valor)
{
    e->setFocus();
    e->setText(valor);
    emit e->textEdited(valor);
    e->commit();
}

// Fills a new bill on `nota` (an entry in freight-calculation mode) with invoice `notaFiscal`,
// calculates and confirms it; `mensagens` holds the confirm's messages afterwards and `frete` the
// freight F12 calculated. The bill's control, empty (with the failure reported) when a step did
// not take.
inline QString entraConhecimentoDoDemo(invoices::TForm_NotaFiscalCadastro &nota, const QString &notaFiscal,
                                       ui::RecordingMessageSink &mensagens, double *frete = nullptr)
{
    const auto ditas = [&mensagens] { return mensagens.texts().join(u'\n').toStdString(); };
    nota.ToolButton_Novo->click();
    data::ClientDataSet *c = nota.ClientDataSet_Conhecimento;
    if (!c->isEditing()) {
        ADD_FAILURE() << "no new bill: " << ditas();
        return {};
    }
    nota.MaskEdit_Remetente->setValue(QLatin1String(kRemetenteDoDemo));
    nota.MaskEdit_RemetenteExit();
    nota.MaskEdit_Destinatario->setValue(QLatin1String(kDestinatarioDoDemo));
    nota.MaskEdit_DestinatarioExit();
    EXPECT_EQ(c->fieldByName(QStringLiteral("CnpjRemetente"))->asString().trimmed(), QLatin1String(kRemetenteDoDemo)) << ditas();
    EXPECT_EQ(c->fieldByName(QStringLiteral("CnpjDestinatario"))->asString().trimmed(), QLatin1String(kDestinatarioDoDemo));
    // CIF: the sender pays
    const int cif = nota.DBComboBox_CifFob->findText(QStringLiteral("CIF"));
    if (cif < 0) {
        ADD_FAILURE() << "no CIF in the list";
        return {};
    }
    nota.DBComboBox_CifFob->setCurrentIndex(cif);
    emit nota.DBComboBox_CifFob->activated(cif);
    nota.DBComboBox_CifFobExit();
    EXPECT_EQ(c->fieldByName(QStringLiteral("CnpjResponsavelPeloFrete"))->asString().trimmed(), QLatin1String(kRemetenteDoDemo));
    if (!nota.ClientDataSet_CnhNotaFiscal->isEditing())
        nota.Navegador_Novo->click();
    digitaNoCampo(nota.DBEdit_NotaFiscal, notaFiscal);
    nota.DBEdit_NotaFiscalExit();
    digitaNoCampo(nota.DBEdit_Volumes, QStringLiteral("3"));
    nota.DBEdit_VolumesExit();
    digitaNoCampo(nota.DBEdit_Peso, QStringLiteral("250"));
    nota.DBEdit_PesoExit();
    digitaNoCampo(nota.DBEdit_ValorDaNota, QStringLiteral("5000"));
    nota.DBEdit_ValorDaNotaExit();   // stores the invoice and opens the next
    nota.DBEdit_NotaFiscalExit();     // left empty: no more invoices
    if (nota.ClientDataSet_CnhNotaFiscal->recordCount() != 1) {
        ADD_FAILURE() << "the invoice was not stored: " << ditas();
        return {};
    }
    mensagens.clear();
    nota.BitBtn_F12Calcular->click();
    if (!nota.FreteCalculado) {
        ADD_FAILURE() << "the freight was not calculated: " << ditas();
        return {};
    }
    const double calculado = c->fieldByName(QStringLiteral("FreteTotal"))->asFloat();
    EXPECT_GT(calculado, 0.0);
    if (frete)
        *frete = calculado;
    mensagens.clear();
    nota.ToolButton_Confirmar->click();
    return c->fieldByName(QStringLiteral("Controle"))->asString().trimmed();
}

} // namespace cv::test
