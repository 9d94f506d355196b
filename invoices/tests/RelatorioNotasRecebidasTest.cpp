// Both received-invoices report screens on the demo database through the in-process server:
// what they list, their pages, and the report e-mailed through a loopback SMTP server.
#include "appserver/db/Database.h"
#include "invoices/RelatorioNotasRecebidas.h"
#include "invoices/RelatorioNotasRecebidasAntigo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Processa.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "shell/Processa.h"

#include <gtest/gtest.h>

using namespace cv;
using invoices::TForm_RelatorioNotasRecebidas;
using invoices::TForm_RelatorioNotasRecebidasAntigo;

namespace {

// The heading check in the first test expects the names that these two numbers have in the demo
// database.
const QString Loja = QStringLiteral("45.789.123/0001-91");        // DISTRIBUIDORA CENTRO COMERCIO S/A
const QString Cliente = QStringLiteral("77.889.900/0001-66");     // CEM POR CENTO ALGODAO CONFECCOES LTDA

// A Qt message handler is a plain function pointer and can't capture anything, so the collected
// messages have to live outside the fixture.
QStringList mensagensDoQt;
void guardaMensagem(QtMsgType, const QMessageLogContext &, const QString &m) { mensagensDoQt << m; }

// Each test gets its own server, five bills with one invoice each, and print hooks that collect
// the pages instead of sending them to a printer. The tests then read the text of those pages.
class RelatorioNotasRecebidas : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = f.connection();
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA");
        shell::Config().Fone = QStringLiteral("(11) 3333-4444");
        // bills of the pair, entered in November, one of them delivered already
        for (int i = 1; i <= 4; ++i)
            conhecimento(i, Loja, Cliente, QDate(2026, 11, 2 * i), i == 4 ? "SIM" : "NAO");
        // Together with the loop this gives entry dates of 2, 4, 6, 8 and 20 November and freights
        // of 100 to 500. Only bill 4 is delivered, and only bill 5 has the client as sender.
        conhecimento(5, Cliente, Cliente, QDate(2026, 11, 20), "NAO");   // the client to itself
        // The member is read at each print, not when the hook is set, so a test can refuse the
        // set-up halfway through.
        print::setTextSetupHook([this](print::TextSettings &) { return aceitaConfiguracao; });
        print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos.append(d);
            return true;
        });
    }
    // Both hooks hold a pointer to this fixture, so they must be cleared before it is destroyed.
    void TearDown() override
    {
        print::setTextSetupHook({});
        print::setTextOutputHook({});
    }
    // Writes one bill and its single invoice, tied by the launching branch '01' and the control
    // number. The freight is 100 times n, which the older report's total relies on.
    void conhecimento(int n, const QString &remetente, const QString &destinatario, QDate cadastro, const char *minuta)
    {
        // Padded with zeros to 12 places: bill 1 gets 000000000901.
        const QString controle = QStringLiteral("%1").arg(900 + n, 12, 10, QLatin1Char('0'));
        // Entry is at 10:00 and issue at 11:00 of the next day. The time of day matters to the
        // period test, whose limits are at midnight.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, DataDeCadastro, DataDeEmissao, "
                                "FreteTotal) VALUES ('01', :Controle, '01', '01', '02', 'UNI', :Conhecimento, :Remetente, :Destinatario, "
                                ":Cadastro, :Emissao, :Frete)"),
                 {{QStringLiteral("Controle"), controle}, {QStringLiteral("Conhecimento"), QStringLiteral("%1").arg(7000 + n)},
                  {QStringLiteral("Remetente"), remetente}, {QStringLiteral("Destinatario"), destinatario},
                  {QStringLiteral("Cadastro"), QDateTime(cadastro, QTime(10, 0))},
                  {QStringLiteral("Emissao"), QDateTime(cadastro.addDays(1), QTime(11, 0))}, {QStringLiteral("Frete"), 100.0 * n}});
        // The invoice belongs to the sender of the bill, and MinutaGerada is what sets the
        // delivered one apart. Numbers are padded to 8 places, so bill 1 has invoice 00080001.
        db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                "Servico, Volumes, Peso, ValorDaNota, OrdemDeCompraAlternativo, MinutaGerada) VALUES ('01', :Controle, "
                                ":Cnpj, :Nota, '1', '01', :Volumes, 2.5, 1000, 'PED', :Minuta)"),
                 {{QStringLiteral("Controle"), controle}, {QStringLiteral("Cnpj"), remetente},
                  {QStringLiteral("Nota"), QStringLiteral("%1").arg(80000 + n, 8, 10, QLatin1Char('0'))},
                  {QStringLiteral("Volumes"), n}, {QStringLiteral("Minuta"), QLatin1String(minuta)}});
    }
    // The returned pointer is for use only; telas owns the screen until the fixture is destroyed,
    // so a test may open several and must not delete them.
    TForm_RelatorioNotasRecebidas *tela(const QString &remetente, const QString &destinatario)
    {
        auto *t = new TForm_RelatorioNotasRecebidas(&f.broker(remote::identity::Operacional), &f.broker(remote::identity::Licenca));
        telas.emplace_back(t);
        t->Remetente->Carrega(remetente);
        t->Destinatario->Carrega(destinatario);
        return t;
    }
    // The invoice numbers on the pages printed last.
    QStringList notasImpressas() const
    {
        QStringList out;
        if (impressos.isEmpty())
            return out;
        for (const print::TextPage &p : impressos.last().pages) {
            const QStringList g = print::textGrid(p, impressos.last().settings);
            // Lines count from 1 while the grid counts from 0. The invoice number takes 8 places
            // from column 14, and testing for "0008", the start of every number made here, skips
            // totals and blank lines.
            for (int l = 11; l <= 65 && l <= g.size(); ++l)
                if (g[l - 1].mid(14, 4) == QLatin1String("0008"))
                    out << g[l - 1].mid(14, 8);
        }
        return out;
    }

    // Members are destroyed in reverse order, so the temporary home outlives the server and
    // everything else that may have files in it.
    test::TemporaryHome casa;
    test::ServerFixture f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
    bool aceitaConfiguracao = true;
    QList<print::TextDocument> impressos;
    // Declared last so that the screens go first, while the server, the connection and the message
    // sink they may use still exist.
    std::vector<std::unique_ptr<QWidget>> telas;
};

// Follows one screen through its filters: no dates, a period that is too short, a wider one, and
// then the delivered invoices.
TEST_F(RelatorioNotasRecebidas, listsThePairsInvoicesByKindAndPeriod)
{
    auto *t = tela(Loja, Cliente);
    t->RadioGroup_Tipo->setCurrentIndex(1);   // "Fábrica"
    // no date switched on: the whole history
    ASSERT_TRUE(t->Imprimir()) << sink.texts().join(u'|').toStdString();
    // Bill 4 is missing because it was delivered, bill 5 because its sender is the client and not
    // the store.
    EXPECT_EQ(notasImpressas(), QStringList({"00080001", "00080002", "00080003"}));
    const QStringList g = print::textGrid(impressos.last().pages.first(), impressos.last().settings);
    EXPECT_TRUE(g[1].contains(QStringLiteral("Notas em Depósito")));
    // The sender's name is padded to 49 places, so the recipient's starts at column 49, counted
    // from 0.
    EXPECT_EQ(g[3], QStringLiteral("DISTRIBUIDORA CENTRO COMERCIO S/A").leftJustified(49) + QStringLiteral("CEM POR CENTO ALGODAO CONFECCOES LTDA"));
    EXPECT_TRUE(g[14].contains(QStringLiteral("Total Geral"))) << g[14].toStdString();
    EXPECT_EQ(impressos.last().settings.columns, 109);
    EXPECT_EQ(impressos.last().settings.pitch, print::Pitch::S17cpp);

    t->CheckBox_Inicio->setChecked(true);
    t->DateEdit_Inicio->setDate(QDate(2026, 11, 4));
    t->CheckBox_Fim->setChecked(true);
    t->DateEdit_Fim->setDate(QDate(2026, 11, 4));   // a bill entered at 10:00 of the last day is left out, as dates go at midnight
    EXPECT_FALSE(t->Imprimir());
    EXPECT_EQ(sink.messages.last().text, "Não há Dados para o Período Informado!");
    t->DateEdit_Fim->setDate(QDate(2026, 11, 30));
    ASSERT_TRUE(t->Imprimir());
    // Bill 1, entered on the 2nd, falls before the period. Bill 4, from the 8th, lies inside it
    // but was delivered, so it is still left out.
    EXPECT_EQ(notasImpressas(), QStringList({"00080002", "00080003"}));

    // The dates are switched off again below, so bill 4 is picked out by its delivery alone.
    t->RadioGroup_TipoDeRelatorio->setCurrentIndex(1);   // "Notas Entregue"
    t->CheckBox_Inicio->setChecked(false);
    t->CheckBox_Fim->setChecked(false);
    ASSERT_TRUE(t->Imprimir());
    EXPECT_EQ(notasImpressas(), QStringList({"00080004"}));
}

// Here the kind of party stays at its initial choice, unlike in the other tests, which select
// index 1.
TEST_F(RelatorioNotasRecebidas, aStoreInDepositListsOnlyWhenBothPartiesAreTheSameClient)
{
    const qsizetype antes = impressos.size();
    EXPECT_FALSE(tela(Loja, Cliente)->Imprimir());
    EXPECT_EQ(sink.messages.last().text, "Não há Dados para o Período Informado!");
    EXPECT_EQ(impressos.size(), antes);
    // with the same client on both sides, every invoice that client received in the deposit
    ASSERT_TRUE(tela(Cliente, Cliente)->Imprimir());
    // Bills 1 to 3 come from the store and bill 5 from the client itself, so the sender no longer
    // filters. The delivered bill 4 stays out.
    EXPECT_EQ(notasImpressas(), QStringList({"00080001", "00080002", "00080003", "00080005"}));
    // a cancelled printer set-up prints nothing
    aceitaConfiguracao = false;
    EXPECT_FALSE(tela(Cliente, Cliente)->Imprimir());
    // The one extra document is the successful print above; the cancelled one added nothing.
    EXPECT_EQ(impressos.size(), antes + 1);
}

// Goes through the whole mail path: the account is stored through the server, contacts are marked,
// the report is saved, attached and sent, and then the free address replaces the marks.
TEST_F(RelatorioNotasRecebidas, theReportGoesByMailAsTheSavedTextFile)
{
    net::test::FakeSmtpServer smtp;
    // The fake server has to exist first, because its port is part of the account stored here. The
    // arguments are positional.
    f.socket(remote::identity::Licenca)
        .appServer()
        .call("GravarContaDeEmailDeEnvio", {"01", "RELATORIO", "relatorios@demonstracao.com.br", "RELATORIOS DEMONSTRACAO", "127.0.0.1",
                                            "", int(smtp.port()), "relatorios", "pa55-rel", "Relatório de Notas", "NAO"});
    for (const char *c : {"ana@distribuidora.com.br", "bia@distribuidora.com.br", "caio@distribuidora.com.br"})
        db->exec(QStringLiteral("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) VALUES (:Cnpj, 'E-MAIL', :C, 'X')"),
                 {{QStringLiteral("Cnpj"), Loja}, {QStringLiteral("C"), QLatin1String(c)}});
    // The password must not be stored as it was typed.
    EXPECT_NE(db->scalar(QStringLiteral("Select Senha from TipoDeInformacao where TipoDeInformacao='RELATORIO'")).toString(), "pa55-rel");

    // a party without e-mail contacts: nothing to mark
    auto *semContatos = tela(Cliente, Cliente);
    // Ticking the box with no contacts is silent; the message comes only from the button, hence
    // the check between the two.
    semContatos->Email->CheckBox_Email->setChecked(true);
    EXPECT_TRUE(sink.messages.isEmpty());
    semContatos->Email->Button_Marcar->click();
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages.last().text, "Não há Registro Selecionado...");

    auto *t = tela(Loja, Cliente);
    t->RadioGroup_Tipo->setCurrentIndex(1);
    EXPECT_FALSE(t->Email->Button_Marcar->isEnabled());
    t->Email->CheckBox_Email->setChecked(true);
    data::ClientDataSet *contatos = t->Email->ClientDataSet_Contato;
    ASSERT_EQ(contatos->recordCount(), 3);
    for (const auto &c : t->Email->contatos())
        EXPECT_EQ(c.Marcada, "NAO");
    // Marks all three contacts. The click on the first row then takes ana off, which leaves bia
    // and caio, each address followed by a semicolon.
    t->Email->Button_Marcar->click();
    // a click on the mark of the current (first) row takes it off again
    contatos->first();
    // The signal is emitted directly because the window is never shown and there is no real mouse
    // click.
    emit t->Email->DBGrid_Contato->clicked(t->Email->DBGrid_Contato->model()->index(0, 0));
    EXPECT_EQ(t->Email->destinatarios(), "bia@distribuidora.com.br;caio@distribuidora.com.br;");

    mensagensDoQt.clear();
    // The handler is in place only while the report is sent. The result is kept and the old
    // handler put back before ASSERT_TRUE, which leaves the test when it fails and would otherwise
    // leave this one installed.
    const QtMessageHandler anterior = qInstallMessageHandler(guardaMensagem);
    const bool ok = t->Imprimir();
    qInstallMessageHandler(anterior);
    ASSERT_TRUE(ok) << sink.texts().join(u'|').toStdString();
    const auto sessoes = smtp.sessions(1);
    ASSERT_EQ(sessoes.size(), 1);
    EXPECT_EQ(sessoes[0].recipients, QStringList({"bia@distribuidora.com.br", "caio@distribuidora.com.br"}));
    EXPECT_EQ(sessoes[0].mailFrom, "relatorios@demonstracao.com.br");
    // the company name's "/" is left out of the file name, which stays in the report folder
    const QString arquivo = QDir(casa.path()).filePath(QStringLiteral("Relatorios/Notas em Depósito - DISTRIBUIDORA CENTRO COMERCIO SA.txt"));
    QFile salvo(arquivo);
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    const QByteArray bytes = salvo.readAll();
    // Only the output hook fills impressos, so a mailed report is printed as well. The copy is
    // switched to keep accents, as the saved file does, without touching the collected document.
    print::TextDocument comAcentos = impressos.last();
    comAcentos.settings.accents = print::Accents::Keep;
    EXPECT_EQ(bytes, print::plainText(comAcentos));
    // The byte F3 is the accented o in Windows-1252; in UTF-8 it would take two bytes.
    EXPECT_TRUE(bytes.contains("Notas em Dep\xf3sito\r\n")) << "Windows-1252 with CR LF";
    const QByteArray dados = sessoes[0].data;
    // Only the first 60 characters are compared, because encoded mail bodies are broken into lines
    // and a longer piece could run across a break.
    EXPECT_TRUE(dados.contains(bytes.toBase64().left(60))) << "the attachment is the saved file";
    EXPECT_TRUE(dados.contains("TRANSPORTADORA DEMONSTRACAO LTDA"));
    // The password must not reach the log during the sending either.
    for (const QString &m : std::as_const(mensagensDoQt))
        EXPECT_FALSE(m.contains(QStringLiteral("pa55-rel"))) << m.toStdString();

    // another address: the marks are ignored, the free text goes alone
    t->Email->CheckBox_OutroEmail->setChecked(true);
    EXPECT_FALSE(t->Email->Button_Marcar->isEnabled());
    t->Email->Edit_OutroEmail->setText(QStringLiteral("fiscal@loja.com.br"));
    ASSERT_TRUE(t->Imprimir());
    ASSERT_EQ(smtp.sessions(2).size(), 2);
    EXPECT_EQ(smtp.sessions(2)[1].recipients, QStringList({"fiscal@loja.com.br"}));
}

// The fake server refuses the address given to it, so the failure comes from the mail conversation
// and not from the screen's own checks.
TEST_F(RelatorioNotasRecebidas, aRefusedMailIsShownAndTheReportStaysOpen)
{
    net::test::FakeSmtpServer smtp(QStringLiteral("recusado@loja.com.br"));
    f.socket(remote::identity::Licenca)
        .appServer()
        .call("GravarContaDeEmailDeEnvio", {"01", "RELATORIO", "relatorios@demonstracao.com.br", "RELATORIOS", "127.0.0.1", "",
                                            int(smtp.port()), "relatorios", "pa55-rel", "Relatório", "NAO"});
    auto *t = tela(Loja, Cliente);
    t->RadioGroup_Tipo->setCurrentIndex(1);
    t->Email->CheckBox_Email->setChecked(true);
    t->Email->CheckBox_OutroEmail->setChecked(true);
    t->Email->Edit_OutroEmail->setText(QStringLiteral("recusado@loja.com.br"));
    const qsizetype antes = impressos.size();
    EXPECT_FALSE(t->Imprimir());
    EXPECT_EQ(sink.messages.last().icon, ui::MessageIcon::Error);
    EXPECT_FALSE(sink.messages.last().text.isEmpty());
    // Nothing is printed when the mail fails, which shows that sending comes before printing.
    EXPECT_EQ(impressos.size(), antes);
    EXPECT_TRUE(t->trabalho().isOpen());
    // the wait window of the sending goes with it
    EXPECT_EQ(shell::Form_Processa(), nullptr);
}

// This screen takes a single client and no sender, so all five bills count, the delivered one
// included.
TEST_F(RelatorioNotasRecebidas, theOlderVersionSumsTheFreightUnlessWithout)
{
    auto *t = new TForm_RelatorioNotasRecebidasAntigo(&f.broker(remote::identity::Operacional), &f.broker(remote::identity::Licenca));
    telas.emplace_back(t);
    t->Cliente->Carrega(Cliente);
    t->DateEdit_Inicio->setDate(QDate(2026, 11, 1));
    t->DateEdit_Fim->setDate(QDate(2026, 11, 30));
    // The entry dates, 2 to 20 November, all lie inside the period.
    t->RadioGroup_Data->setCurrentIndex(1);   // "Cadastro"
    ASSERT_TRUE(t->Imprimir()) << sink.texts().join(u'|').toStdString();
    const QStringList g = print::textGrid(impressos.last().pages.first(), impressos.last().settings);
    EXPECT_EQ(impressos.last().settings.columns, 133);
    EXPECT_EQ(g[2], "PERIODO DE: 01/11/2026 A 30/11/2026");
    // five bills to the client, freights 100 to 500
    EXPECT_TRUE(g[16].startsWith(QString(25, u' ') + QStringLiteral("Total Geral"))) << g[16].toStdString();
    // 100 + 200 + 300 + 400 + 500 makes 1500, written the Brazilian way and aligned to the right
    // in 10 places from column 85.
    EXPECT_EQ(g[16].mid(85, 10), "  1.500,00");
    t->CheckBox_SemFrete->setChecked(true);
    ASSERT_TRUE(t->Imprimir());
    const QStringList s = print::textGrid(impressos.last().pages.first(), impressos.last().settings);
    // Without freight the total line ends after 81 characters, before the freight column begins.
    EXPECT_EQ(s[16].size(), 81);
}

} // namespace
