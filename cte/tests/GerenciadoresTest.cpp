// The two XML and PDF manager screens on the in-process server over SQLite or a fresh
// PostgreSQL database: every search kind of the party sender and of the receivables' manager,
// the CPF typed into the CNPJ field, the sender settings at opening, and the party sender's
// messages through a loopback SMTP server with a refused one listed and left unrecorded.
#include "billing/ImprimeFatura.h"
#include "cte/GerenciaXML.h"
#include "cte/GerenciadorXMLePDF.h"
#include "cte/tests/CTeDeTeste.h"
#include "cte/tests/TelaNoBanco.h"
#include "freight/server/ContaDeEmail.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Processa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <optional>

using namespace cv;
using namespace cv::cte;

namespace {

// The server's clock is set to this day at 10:00, so the day offsets below fix whole dates: the
// windows' default of ten days back starts on 6 March, and a CT-e 30 days old is from 14 February,
// outside it.
const QDate kHojeDosGerenciadores(2026, 3, 16);
const char *const kContaDosGerenciadores = "ENVIO DE XML E PDF DO CT-E";

// Parties: names in capitals with accents, and their CT-e addresses.
struct ParteDoGerenciador {
    const char *cnpj, *razao, *email;
};
const ParteDoGerenciador kJoao{"61.000.000/0001-01", "JOÃO DA SILVA CARNES LTDA", "xml@joao.com.br"};
const ParteDoGerenciador kMaria{"62.000.000/0001-02", "MARIA ÁGUA LIMPA SA", "xml@maria.com.br"};
// "TOMADOR" is part of this company's name, so a search for "tomador" looks for a party and not
// for a role.
const ParteDoGerenciador kPedro{"63.000.000/0001-03", "PEDRO TOMADOR EIRELI", "xml@pedro.com.br"};
const ParteDoGerenciador kAguia{"64.000.000/0001-04", "DISTRIBUIDORA ÁGUIA", "xml@aguia.com.br"};

data::Param parametroDoGerenciador(const char *n, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return data::Param{QLatin1String(n), v, t};
}

// Fills a database with four parties, six CT-e and four receivables dated back from a fixed day,
// and both manager windows search and send from those. The windows reach the server through its
// broker, mail goes to a loopback server whose port a test saves with contaDeEnvio, and results
// are read back from the window's dataset, its memos and the database. The expected lists in the
// tests follow from the rows made in SetUp, so a change there has to be traced through them.
class Gerenciadores : public teste::TelaNoBanco {
protected:
    Gerenciadores() : TelaNoBanco("cvgerxml_") {}
    void SetUp() override
    {
        TelaNoBanco::SetUp();
        // A skip in the base class returns only from its own SetUp, so it has to be asked for
        // here; otherwise the lines below would go on with a database that may not be there.
        if (IsSkipped())
            return;
        f->setClock(QDateTime(kHojeDosGerenciadores, QTime(10, 0)));
        sessaoDoDacte();
        shell::TConfig &c = shell::Config();
        c.NomeFantasia = QStringLiteral("TESTE");
        // Takes the print previews and shows nothing. The hook that was there before is kept in
        // m_previa, and TearDown puts it back.
        m_previa = print::setPagePreviewHook([](const print::PageDocument &) {});
        for (const char *t : {"ConhecimentoHistoricoNova", "ConhecimentoNotaFiscal", "ContaReceberConhecimento", "ContaReceberDuplicata",
                              "ContaReceber", "CONHECIMENTO"})
            db->exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Leaves the branch without a sender account, so a test that needs one calls contaDeEnvio,
        // and the one about the missing settings has nothing to undo.
        db->exec(QStringLiteral("DELETE FROM TipoDeInformacao WHERE TipoDeInformacao=:T"),
                 {parametroDoGerenciador("T", QLatin1String(kContaDosGerenciadores))});
        // Copies the menu entries of the two windows into access profile 0001 of branch 01. The
        // server answers "denied" to sending when the row of the window is gone, which the invoice
        // test shows by deleting it.
        db->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                                "SELECT '01', '0001', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form FROM Menu M "
                                "WHERE M.Form IN ('Form_GerenciadorXMLePDF', 'Form_GerenciaXML')"));
        for (const ParteDoGerenciador &p : {kJoao, kMaria, kPedro, kAguia}) {
            db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial) VALUES (:C, :R)"),
                     {parametroDoGerenciador("C", QString::fromUtf8(p.cnpj)), parametroDoGerenciador("R", QString::fromUtf8(p.razao))});
            db->exec(QStringLiteral("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) VALUES (:C, 'E-MAIL CTE', :E, 'XML')"),
                     {parametroDoGerenciador("C", QString::fromUtf8(p.cnpj)), parametroDoGerenciador("E", QString::fromUtf8(p.email))});
        }
        // a later address of the same kind is not the one the rows show
        db->exec(QStringLiteral("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) VALUES (:C, 'E-MAIL CTE', 'zz@maria.com.br', 'XML')"),
                 {parametroDoGerenciador("C", QString::fromUtf8(kMaria.cnpj))});
        // Of the four parties, Maria alone gets a billing address here. Pedro's is added by the
        // invoice test, which needs both clients reachable.
        db->exec(QStringLiteral("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) VALUES (:C, 'E-MAIL FATURAMENTO', "
                                "'faturas@maria.com.br', 'FAT')"),
                 {parametroDoGerenciador("C", QString::fromUtf8(kMaria.cnpj))});
        // controle, number, status, series, sender, recipient, taker, days before today
        conhecimento("000000000001", "00000301", "100", "UNI", kJoao, kMaria, kJoao, 0, {"00001111"});
        conhecimento("000000000002", "00000302", "101", "UNI", kMaria, kPedro, kPedro, 3, {"00002222"});
        // Pedro is the sender of this CT-e, yet its 30 days put it outside the default period: a
        // search by name misses it until the range is widened, while a search by number finds it.
        conhecimento("000000000003", "00000303", "100", "UNI", kPedro, kAguia, kAguia, 30, {});
        // Status 204 here and the series MINUTA on the next row keep these two bills of João's out
        // of the results, although both are dated today.
        conhecimento("000000000004", "00000304", "204", "UNI", kJoao, kJoao, kJoao, 0, {});
        conhecimento("000000000005", "00000305", "100", "MINUTA", kJoao, kJoao, kJoao, 0, {});
        // The higher invoice number is inserted first, and the row is still expected to show
        // "00001111", so the order of insertion does not decide which invoice counts as the first.
        conhecimento("000000000006", "00000306", "100", "UNI", kAguia, kJoao, kMaria, 1, {"00003333", "00001111"});
        // receivable, client, days before today, instalments (situation, e-mailed), bills
        fatura("00000077", kMaria, 2, {{"", ""}, {"CANCELADA", "SIM"}}, {"000000000001", "000000000002"});
        // Its one instalment is live and already sent, so this receivable is the one the "SIM"
        // filter finds.
        fatura("00000078", kPedro, 1, {{"", "SIM"}}, {"000000000006"});
        fatura("00000079", kMaria, 1, {{"CANCELADA", "NAO"}}, {"000000000003"});
        // 40 days back is 4 February, outside the period; this is why Pedro has nothing unsent in
        // the search by his name.
        fatura("00000080", kPedro, 40, {{"", "NAO"}}, {"000000000004"});
    }
    void TearDown() override
    {
        print::setPagePreviewHook(m_previa);
        TelaNoBanco::TearDown();
    }
    // The key is the first 32 characters of the test key plus the 12 digits of the control, 44 in
    // all as a CT-e key has. It differs per bill, so attachments named after it can be told apart,
    // although the XML is the same for the six bills.
    void conhecimento(const char *controle, const char *numero, const char *status, const char *serie, const ParteDoGerenciador &rem,
                      const ParteDoGerenciador &des, const ParteDoGerenciador &tom, int dias, const QStringList &notas)
    {
        // Status 101 marks a cancelled CT-e, and that one also gets a cancellation XML; for the
        // others the column is NULL, so a "-can.xml" file can come only from CT-e 302.
        const bool cancelado = QLatin1String(status) == QLatin1String("101");
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CifFob, DataDeEmissao, CodigoDoErroCte, SituacaoDaImpressaoDoCtrc, "
                                "VersaoManualCTe, DACTE, FreteTotal, FreteIcms, XML_CTe, XML_CTeCancelada, CnpjRemetente, CnpjDestinatario, "
                                "CnpjResponsavelPeloFrete, Volumes, Peso, ValorDaNota) VALUES ('01', :C, '01', '01', '02', :Serie, :N, 'CIF', "
                                ":D, :S, 'DOCUMENTO IMPRESSO', 'vm200', :K, 150.25, 18.03, :X, :XC, :Rem, :Des, :Tom, 3, 12.5, 900)"),
                 {parametroDoGerenciador("C", QLatin1String(controle)), parametroDoGerenciador("Serie", QLatin1String(serie)),
                  parametroDoGerenciador("N", QLatin1String(numero)),
                  parametroDoGerenciador("D", QDateTime(kHojeDosGerenciadores.addDays(-dias), QTime(9, 30)), data::FieldType::DateTime),
                  parametroDoGerenciador("S", QLatin1String(status)),
                  parametroDoGerenciador("K", teste::kChaveDeTeste.left(32) + QLatin1String(controle)),
                  parametroDoGerenciador("X", teste::cteAutorizadoDeTeste(), data::FieldType::Memo),
                  parametroDoGerenciador("XC", cancelado ? QVariant(QStringLiteral("<procEventoCTe>cancelamento</procEventoCTe>")) : QVariant(),
                                         data::FieldType::Memo),
                  parametroDoGerenciador("Rem", QString::fromUtf8(rem.cnpj)), parametroDoGerenciador("Des", QString::fromUtf8(des.cnpj)),
                  parametroDoGerenciador("Tom", QString::fromUtf8(tom.cnpj))});
        for (const QString &n : notas)
            db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
                                    "VALUES ('01', :C, :Cnpj, :N, '1', '01')"),
                     {parametroDoGerenciador("C", QLatin1String(controle)), parametroDoGerenciador("Cnpj", QString::fromUtf8(rem.cnpj)),
                      parametroDoGerenciador("N", n)});
    }
    struct Parcela {
        // An empty text is written as NULL, which is different from 'NAO': the invoice test shows
        // such a flag as "-".
        const char *situacao, *enviada;
    };
    // Writes the receivable, its instalments and the links to the CT-e it bills, in that order.
    // Receivable 77 gets instalments "0000001" and "0000002", since the counter rises before it is
    // padded to seven digits.
    void fatura(const char *numero, const ParteDoGerenciador &cliente, int dias, std::initializer_list<Parcela> parcelas,
                std::initializer_list<const char *> controles)
    {
        const data::Params chave{parametroDoGerenciador("F", QLatin1String(numero))};
        db->exec(QStringLiteral("INSERT INTO ContaReceber (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao, ValorDaFatura) "
                                "VALUES ('01', :F, '001', :Cnpj, :E, 300)"),
                 chave + data::Params{parametroDoGerenciador("Cnpj", QString::fromUtf8(cliente.cnpj)),
                                      parametroDoGerenciador("E", QDateTime(kHojeDosGerenciadores.addDays(-dias), QTime(8, 0)),
                                                             data::FieldType::DateTime)});
        int ordem = 0;
        for (const Parcela &p : parcelas)
            db->exec(QStringLiteral("INSERT INTO ContaReceberDuplicata (Empresa, Fatura, SerieDaFatura, Ordem, ValorDaDuplicata, "
                                    "SituacaoDaDuplicata, EnviadaPorEmail) VALUES ('01', :F, '001', :O, 150, :S, :E)"),
                     chave + data::Params{parametroDoGerenciador("O", QStringLiteral("%1").arg(++ordem, 7, 10, QLatin1Char('0'))),
                                          parametroDoGerenciador("S", *p.situacao ? QVariant(QLatin1String(p.situacao)) : QVariant()),
                                          parametroDoGerenciador("E", *p.enviada ? QVariant(QLatin1String(p.enviada)) : QVariant())});
        for (const char *controle : controles)
            db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (Empresa, Fatura, SerieDaFatura, FilialLancamento, Controle) "
                                    "VALUES ('01', :F, '001', '01', :C)"),
                     chave + data::Params{parametroDoGerenciador("C", QLatin1String(controle))});
    }
    // Saves the branch's sender account with the loopback host and the given port. Call it before
    // opening the receivables' manager, which looks for the account on opening and warns when
    // there is none.
    void contaDeEnvio(quint16 porta)
    {
        freight::server::ContaDeEmail conta;
        conta.EmailDeEnvio = QStringLiteral("cte@transportes.com.br");
        conta.Nome = QStringLiteral("TRANSPORTES DEMO");
        conta.ServidorSmtp = QStringLiteral("127.0.0.1");
        conta.Porta = porta;
        conta.Usuario = QStringLiteral("cte");
        conta.Senha = QStringLiteral("segredo-do-envio");
        conta.Assunto = QStringLiteral("Documentos do CT-e");
        conta.ExigeConexaoSegura = QStringLiteral("NAO");
        freight::server::gravaContaDeEmail(*db, QStringLiteral("01"), QLatin1String(kContaDosGerenciadores), conta);
    }
    static QStringList controles(data::ClientDataSet &ds)
    {
        QStringList out;
        if (!ds.active())
            return out;
        // Runs the cursor to the end, so the caller has to locate its row again afterwards. The
        // order of the dataset is kept, and the tests compare it.
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed();
        return out;
    }
    static QString campo(data::ClientDataSet &ds, const char *controle, const char *nome)
    {
        // Moves the cursor to the row as a side effect. A missing row gives "<no row>", so a
        // failed comparison tells an absent CT-e from an empty field.
        if (!ds.locate(QStringLiteral("Controle"), QLatin1String(controle)))
            return QStringLiteral("<no row>");
        return ds.fieldByName(QLatin1String(nome))->asString().trimmed();
    }
    int historicos(const char *controle)
    {
        return db->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova WHERE Controle=:C"),
                          {parametroDoGerenciador("C", QLatin1String(controle))})
            .toInt();
    }
    std::unique_ptr<TForm_GerenciadorXMLePDF> abreGerenciador()
    {
        auto t = std::make_unique<TForm_GerenciadorXMLePDF>(&f->broker(remote::identity::Operacional));
        // The unique_ptr owns the window; were it also to delete itself on closing, it would be
        // destroyed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    std::unique_ptr<TForm_GerenciaXML> abreGerencia()
    {
        auto t = std::make_unique<TForm_GerenciaXML>(&f->broker(remote::identity::Operacional));
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    static void digita(QWidget *w, const QString &texto)
    {
        for (QChar ch : texto) {
            // Meant for digits: the value is added to Qt::Key_0, so '7' becomes Key_7; another
            // character has digitValue -1 and would give the wrong key.
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_0 + ch.digitValue(), Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(w, &tecla);
        }
    }
    static void entra(QWidget *w)
    {
        QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }
    static void sai(QWidget *w)
    {
        // Leaving is what makes the field lay out the typed digits, so a test calls this before
        // reading the value.
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }


private:
    print::PagePreviewHook m_previa;
};

} // namespace

// Each kind of the party sender: a name typed in lower case without accents finds any party's
// name in capitals with accents; the typed text is literal; number kinds need no period; a
// CNPJ typed as digits matches any party; an empty CNPJ leaves the period alone. Only "100"
// and "101" of the series "UNI" ever show.
TEST_F(Gerenciadores, eachSearchKindOfThePartySenderFindsItsCTe)
{
    const QString nadaEncontrado = QString::fromUtf8("Não foi encontrado documentos para os dados informadoado!");
    // "joao" finds 301 as sender and 306 as recipient; his 304 and 305 stay out for status and
    // series. "agua" finds Maria as recipient of 301, sender of 302 and taker of 306. Numbers are
    // padded to the width of the field: "303" to "00000303", "2" to "000000000002", "77" to
    // "00000077". CT-e 303 is outside the period and still found by number, while "tomador" finds
    // just 302.
    const struct {
        const char *caso;
        TipoDoGerenciador tipo;
        const char *texto;
        QStringList esperados;
    } casos[] = {
        {"name of sender or recipient", TipoDoGerenciador::RazaoSocial, "joao", {"000000000001", "000000000006"}},
        {"accented name in any party", TipoDoGerenciador::RazaoSocial, "agua", {"000000000001", "000000000002", "000000000006"}},
        {"period holds for names", TipoDoGerenciador::RazaoSocial, "tomador", {"000000000002"}},
        {"a wildcard typed is literal", TipoDoGerenciador::RazaoSocial, "%", {}},
        {"CT-e number padded, no period", TipoDoGerenciador::CTe, "303", {"000000000003"}},
        {"a rejected CT-e never shows", TipoDoGerenciador::CTe, "304", {}},
        {"a minuta never shows", TipoDoGerenciador::CTe, "305", {}},
        {"NF-e: any invoice the bill carries", TipoDoGerenciador::NFe, "1111", {"000000000001", "000000000006"}},
        {"control padded", TipoDoGerenciador::Controle, "2", {"000000000002"}},
        {"CNPJ typed as digits, any party", TipoDoGerenciador::CnpjCpf, "62000000000102", {"000000000001", "000000000002", "000000000006"}},
        {"empty CNPJ: the period alone", TipoDoGerenciador::CnpjCpf, "", {"000000000001", "000000000002", "000000000006"}},
        {"receivable that bills it", TipoDoGerenciador::Fatura, "77", {"000000000001", "000000000002"}},
        {"not a number", TipoDoGerenciador::Fatura, "7A", {}},
    };
    auto tela = abreGerenciador();
    EXPECT_EQ(tela->DateTimePicker_Inicial->date(), kHojeDosGerenciadores.addDays(-10));
    EXPECT_EQ(tela->DateTimePicker_Final->date(), kHojeDosGerenciadores);
    // Indexed by the value of TipoDoGerenciador, so the order has to follow the enum; the
    // assertion on tipo in the loop stops the test if they drift apart.
    QRadioButton *radios[] = {tela->RadioButton_RazaoSocial, tela->RadioButton_CTe, tela->RadioButton_NFe,
                              tela->RadioButton_Controle, tela->RadioButton_CnpjCpf, tela->RadioButton_Fatura};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        radios[int(c.tipo)]->setChecked(true);
        ASSERT_EQ(tela->tipo(), c.tipo);
        tela->Edit_Dados->setText(QString::fromUtf8(c.texto));
        mensagens.clear();
        tela->Pesquisar();
        EXPECT_EQ(controles(*tela->ClientDataSet_CTe).join(u','), c.esperados.join(u','));
        EXPECT_EQ(mensagens.texts(), c.esperados.isEmpty() ? QStringList{nadaEncontrado} : QStringList{});
    }
}

// The row's columns: the parties' first CT-e address, the first invoice of the bill, the
// status text, unmarked rows, and the memo showing the current row's XML.
TEST_F(Gerenciadores, thePartySendersRowsCarryTheirAddressesFirstInvoiceAndXml)
{
    auto tela = abreGerenciador();
    EXPECT_TRUE(tela->RadioButton_RazaoSocial->isChecked());
    EXPECT_TRUE(tela->intervalos.first()->isChecked());
    tela->Edit_Dados->setText(QStringLiteral("agua"));
    tela->Pesquisar();
    data::ClientDataSet &ds = *tela->ClientDataSet_CTe;
    EXPECT_EQ(campo(ds, "000000000006", "EmailRemetente"), "xml@aguia.com.br");
    EXPECT_EQ(campo(ds, "000000000006", "EmailDestinatario"), "xml@joao.com.br");
    EXPECT_EQ(campo(ds, "000000000006", "EmailTomador"), "xml@maria.com.br");
    EXPECT_EQ(campo(ds, "000000000006", "NFe"), "00001111");
    EXPECT_EQ(campo(ds, "000000000006", "Marcada"), "NAO");
    EXPECT_EQ(campo(ds, "000000000002", "Sigla").isEmpty(), false);
    EXPECT_TRUE(tela->Memo_Xml->toPlainText().contains(teste::kChaveDeTeste)) << tela->Memo_Xml->toPlainText().left(200).toStdString();

    // the quick ranges move the period's start from the server's date
    tela->intervalos[3]->click();
    EXPECT_EQ(tela->DateTimePicker_Inicial->date(), kHojeDosGerenciadores.addDays(-60));
    // The ranges and the search kinds are both radio buttons, so picking a range must not clear
    // the chosen kind.
    EXPECT_TRUE(tela->RadioButton_RazaoSocial->isChecked());
    tela->Pesquisar();
    // The wider range adds nothing for "agua": CT-e 303 comes into the period, but its recipient
    // is Águia and not Água.
    EXPECT_EQ(controles(ds), (QStringList{"000000000001", "000000000002", "000000000006"}));
    tela->Edit_Dados->setText(QStringLiteral("tomador"));
    tela->Pesquisar();
    // The range now starts on 15 January, so CT-e 303 of 14 February joins the result that the
    // default period limits to 302.
    EXPECT_EQ(controles(ds), (QStringList{"000000000002", "000000000003"}));
}

// The receivables' manager: the name of the receivable's client in any case and without
// accents, the period alone, the client's CNPJ, and "Enviadas" over the live instalments' flag;
// cancelled instalments do not count and receivables outside the period do not show.
TEST_F(Gerenciadores, eachSearchOfTheReceivablesManagerFollowsTheSentFilter)
{
    // Saved before the window opens, which is why no message is expected then. No mail is sent in
    // this test, so the port does not matter.
    contaDeEnvio(25);
    const struct {
        const char *caso;
        TipoDaGerencia tipo;
        const char *texto, *enviadas;
        QStringList esperados;
    } casos[] = {
        {"client's name, not sent", TipoDaGerencia::Sacado, "agua", "NAO", {"000000000001", "000000000002"}},
        {"client's name, sent", TipoDaGerencia::Sacado, "agua", "SIM", {}},
        {"client's name, all", TipoDaGerencia::Sacado, "agua", "TODOS", {"000000000001", "000000000002"}},
        {"another client's name, not sent", TipoDaGerencia::Sacado, "pedro", "NAO", {}},
        {"period alone, all", TipoDaGerencia::DataDeEmissao, "", "TODOS", {"000000000001", "000000000002", "000000000006"}},
        {"period alone, sent", TipoDaGerencia::DataDeEmissao, "", "SIM", {"000000000006"}},
        {"client's CNPJ", TipoDaGerencia::CnpjCpf, "63.000.000/0001-03", "TODOS", {"000000000006"}},
    };
    auto tela = abreGerencia();
    EXPECT_TRUE(mensagens.texts().isEmpty());
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        tela->escolheTipo(c.tipo);
        tela->MaskEdit_Dados->setValue(QString::fromUtf8(c.texto));
        tela->ComboBox_Enviadas->setCurrentText(QLatin1String(c.enviadas));
        mensagens.clear();
        tela->Pesquisar();
        EXPECT_EQ(controles(*tela->ClientDataSet_CTe).join(u','), c.esperados.join(u','));
        EXPECT_EQ(mensagens.texts(), c.esperados.isEmpty()
                                         ? QStringList{QStringLiteral("Nenhum Registro foi encontrado para os dados informado!")}
                                         : QStringList{});
    }
    tela->escolheTipo(TipoDaGerencia::Sacado);
    tela->MaskEdit_Dados->setValue(QStringLiteral("MARIA"));
    tela->ComboBox_Enviadas->setCurrentText(QStringLiteral("NAO"));
    tela->Pesquisar();
    data::ClientDataSet &ds = *tela->ClientDataSet_CTe;
    EXPECT_EQ(campo(ds, "000000000001", "Fatura"), "00000077");
    EXPECT_EQ(campo(ds, "000000000001", "EmailFaturamento"), "faturas@maria.com.br");
    EXPECT_EQ(campo(ds, "000000000001", "Marcada"), "NAO");
    // "Data de Emissão" leaves the quick ranges off for good
    tela->escolheTipo(TipoDaGerencia::DataDeEmissao);
    tela->escolheTipo(TipoDaGerencia::Sacado);
    EXPECT_FALSE(tela->intervalos.first()->isEnabled());
    // the invoice goes as PDF; boletos wait for collection's boleto print
    EXPECT_TRUE(tela->Action_IniciarEnvio->isEnabled());
    EXPECT_FALSE(tela->Action_IniciarEnvio->toolTip().contains(QString::fromUtf8("não está disponível")));
    EXPECT_FALSE(tela->RadioButton_FaturaEBoletos->isEnabled());
    // setChecked works on a disabled button too, so the value "B" can be checked although the user
    // cannot pick that choice.
    tela->RadioButton_FaturaEBoletos->setChecked(true);
    EXPECT_EQ(tela->tipoDeEnvio(), "B");
}

// Each marked invoice in one message to its client's billing addresses and the extra one, with
// the invoice PDF, then each marked CT-e's XML and DACTE PDF; a message the mail server refuses
// is listed under "Erros de Envio" and leaves its invoice unmarked while the next one goes; the
// server refuses a user without the screen's menu row.
TEST_F(Gerenciadores, eachMarkedInvoiceGoesInOneMessageWithItsCTeFiles)
{
    // Gives the billing code a broker for the invoice PDF. The broker belongs to the server
    // fixture, so it is taken back at the end of the test, before that fixture goes.
    billing::DefineBrokerDaFatura(&f->broker(remote::identity::Faturamento));
    db->exec(QStringLiteral("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) VALUES (:C, 'E-MAIL FATURAMENTO', "
                            "'faturas@pedro.com.br', 'FAT')"),
             {parametroDoGerenciador("C", QString::fromUtf8(kPedro.cnpj))});
    // Receivable 78 was set up as sent; set back to 'NAO', its "SIM" further down proves that this
    // run recorded it.
    db->exec(QStringLiteral("UPDATE ContaReceberDuplicata SET EnviadaPorEmail='NAO' WHERE Fatura='00000078'"));
    // Joins the flags of the instalments by Ordem, with "-" for NULL: receivable 77 starts as
    // "-,SIM", the live one first and the cancelled one second.
    const auto enviadas = [this](const char *fatura) {
        QStringList out;
        for (const data::Row &r : db->query(QStringLiteral("SELECT Ordem, COALESCE(EnviadaPorEmail, '-') FROM ContaReceberDuplicata "
                                                           "WHERE Fatura=:F ORDER BY Ordem"),
                                            {parametroDoGerenciador("F", QLatin1String(fatura))})
                 .rows)
            out << r.value(1).toString().trimmed();
        return out.join(u',');
    };
    const auto envia = [&](net::test::FakeSmtpServer &smtp) {
        contaDeEnvio(smtp.port());
        auto tela = abreGerencia();
        tela->escolheTipo(TipoDaGerencia::DataDeEmissao);
        tela->ComboBox_Enviadas->setCurrentText(QStringLiteral("TODOS"));
        tela->Pesquisar();
        tela->selecionaTudo(true);
        tela->Edit_EmailExtra->setText(QStringLiteral("copia@transportes.com.br"));
        mensagens.clear();
        tela->IniciarEnvio();
        return std::make_pair(tela->Memo_Arquivos->toPlainText(), tela->Memo_Erros->toPlainText());
    };
    {
        // Maria's invoice first: refused; Pedro's goes
        net::test::FakeSmtpServer recusa(QStringLiteral("faturas@maria.com.br"));
        const auto [arquivos, erros] = envia(recusa);
        EXPECT_TRUE(erros.startsWith(QStringLiteral("Fatura 01-001-00000077: "))) << erros.toStdString();
        EXPECT_FALSE(erros.contains(QStringLiteral("00000078"))) << erros.toStdString();
        // The live instalment is still NULL after the refusal; the "SIM" belongs to the cancelled
        // one and was there from the start.
        EXPECT_EQ(enviadas("00000077"), "-,SIM");
        EXPECT_EQ(enviadas("00000078"), "SIM");
        const auto sessoes = recusa.sessions(2);
        ASSERT_EQ(sessoes.size(), 2);
        EXPECT_EQ(sessoes[1].recipients, (QStringList{"faturas@pedro.com.br", "copia@transportes.com.br"}));
    }
    net::test::FakeSmtpServer smtp;
    const auto [arquivos, erros] = envia(smtp);
    EXPECT_TRUE(erros.isEmpty()) << erros.toStdString();
    EXPECT_EQ(enviadas("00000077"), "SIM,SIM") << "the cancelled duplicata keeps its mark";
    const auto sessoes = smtp.sessions(2);
    ASSERT_EQ(sessoes.size(), 2);
    const QByteArray &m = sessoes[0].data;
    QStringList nomes;
    // The marker with its opening quote is ten characters long, so the name starts at at + 10 and
    // runs up to the next quote. The search goes on from at + 1, which finds the next attachment
    // in message order.
    for (qsizetype at = m.indexOf("filename=\""); at >= 0; at = m.indexOf("filename=\"", at + 1))
        nomes << QString::fromUtf8(m.mid(at + 10, m.indexOf('"', at + 10) - at - 10));
    // CT-e 302 is cancelled, but here it goes with its XML and PDF alone, without the cancellation
    // file the party sender adds.
    EXPECT_EQ(nomes, (QStringList{"Fatura_00000077.pdf", "CT-e_00000301.xml", "CT-e_00000301.pdf", "CT-e_00000302.xml", "CT-e_00000302.pdf"}))
        << nomes.join(u' ').toStdString();
    EXPECT_EQ(sessoes[0].mailFrom, "cte@transportes.com.br");
    EXPECT_TRUE(arquivos.contains(QStringLiteral("CT-e_00000302.pdf")));

    // With the menu row gone the server is called directly, past the window, so the refusal must
    // come from the server and not from a disabled button.
    db->exec(QStringLiteral("DELETE FROM PerfisAcessos WHERE Form='Form_GerenciaXML'"));
    try {
        f->broker(remote::identity::Operacional)
            .appServer()
            .call(QStringLiteral("EnviaFaturaPorEmail"), {QStringLiteral("01"), QStringLiteral("001"), QStringLiteral("00000077"), QString(),
                                                          QVariant(), QString(), QStringLiteral("Form_GerenciaXML")});
        ADD_FAILURE() << "sent without the menu row";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), "denied") << e.message().toStdString();
    }
    billing::DefineBrokerDaFatura(nullptr);
    billing::LiberaForm_Fat();
}

// Opening without the branch's sender settings shows how to make them and opens all the same.
TEST_F(Gerenciadores, theReceivablesManagerOpensWithoutSenderSettingsAfterSaying)
{
    auto tela = abreGerencia();
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().first().startsWith(QString::fromUtf8("Você precisa configurar o email que o Carrovelox 3.0")));
    EXPECT_FALSE(tela->temRemetente());
    EXPECT_EQ(tela->DateTimePicker_Inicial->date(), kHojeDosGerenciadores.addDays(-10));
    // the three choices start as they should, each on its own
    EXPECT_TRUE(tela->RadioButton_Sacado->isChecked());
    EXPECT_TRUE(tela->intervalos.first()->isChecked());
    EXPECT_TRUE(tela->RadioButton_ApenasFatura->isChecked());
    EXPECT_EQ(tela->tipoDeEnvio(), "F");
}

// Eleven digits typed with "Cnpj/Cpf" are laid out as a CPF on leaving; fourteen stay a CNPJ;
// entering the field again starts over with the CNPJ mask.
TEST_F(Gerenciadores, elevenDigitsTypedIntoTheCnpjFieldBecomeACpf)
{
    contaDeEnvio(25);
    // Both digit strings go through the same field in turn, so the second case starts from the CPF
    // mask the first one left. Entering has to bring back the 14-digit CNPJ mask and clear the
    // value; with the 11-digit mask still in place, the digits of the CNPJ would not fit.
    const struct {
        const char *digitos, *texto, *mascara;
    } casos[] = {
        {"12345678901", "123.456.789-01", "999.999.999-99;1;_"},
        {"12345678000195", "12.345.678/0001-95", "99.999.999/9999-99;1;_"},
    };
    auto tela = abreGerencia();
    tela->escolheTipo(TipoDaGerencia::CnpjCpf);
    ui::MaskEdit *edit = tela->MaskEdit_Dados;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitos);
        entra(edit);
        EXPECT_EQ(edit->editMask().source(), "99.999.999/9999-99;1;_");
        EXPECT_TRUE(edit->editMask().isEmpty(edit->value()));
        digita(edit, QLatin1String(c.digitos));
        sai(edit);
        EXPECT_EQ(edit->value(), QLatin1String(c.texto));
        EXPECT_EQ(edit->editMask().source(), QLatin1String(c.mascara));
    }
}

// Two marked CT-e: one message each to the parties' addresses of its row (three for one, two
// for the cancelled one, whose cancellation XML goes too) from the sender account, with a
// history line per message.
TEST_F(Gerenciadores, eachMarkedCTeGoesInOneMessageToItsParties)
{
    net::test::FakeSmtpServer smtp;
    contaDeEnvio(smtp.port());
    auto tela = abreGerenciador();
    tela->Edit_Dados->setText(QStringLiteral("agua"));
    tela->Pesquisar();
    data::ClientDataSet &ds = *tela->ClientDataSet_CTe;
    ASSERT_TRUE(ds.locate(QStringLiteral("Controle"), QStringLiteral("000000000001")));
    // Marking and then unmarking leaves the rows unmarked before two are picked by hand. If
    // unmarking failed, CT-e 301 would get a message as well.
    tela->selecionaTudo(true);
    tela->selecionaTudo(false);
    for (const char *controle : {"000000000002", "000000000006"}) {
        ASSERT_TRUE(ds.locate(QStringLiteral("Controle"), QLatin1String(controle)));
        ds.edit();
        ds.fieldByName(QStringLiteral("Marcada"))->setValue(QStringLiteral("SIM"));
        ds.post();
    }
    mensagens.clear();
    tela->EnviarEmail();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("e-mail enviado com sucesso...")});
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    const auto sessoes = smtp.sessions(2);
    ASSERT_EQ(sessoes.size(), 2);
    // Built the same way as in conhecimento: the attachments are named after the key stored in the
    // row.
    const QString chave2 = teste::kChaveDeTeste.left(32) + QStringLiteral("000000000002");
    const QString chave6 = teste::kChaveDeTeste.left(32) + QStringLiteral("000000000006");
    // Pedro is both recipient and taker of 302 and is addressed once, so there are two addresses;
    // 306 has three different parties and three addresses.
    EXPECT_EQ(sessoes[0].recipients, (QStringList{"xml@maria.com.br", "xml@pedro.com.br"}));
    EXPECT_TRUE(sessoes[0].data.contains(("filename=\"" + chave2 + "-cte.xml\"").toUtf8()));
    EXPECT_TRUE(sessoes[0].data.contains(("filename=\"" + chave2 + "-can.xml\"").toUtf8()));
    EXPECT_TRUE(sessoes[0].data.contains("filename=\"CT-e_00000302.pdf\""));
    EXPECT_EQ(sessoes[1].recipients, (QStringList{"xml@aguia.com.br", "xml@joao.com.br", "xml@maria.com.br"}));
    EXPECT_TRUE(sessoes[1].data.contains(("filename=\"" + chave6 + "-cte.xml\"").toUtf8()));
    EXPECT_FALSE(sessoes[1].data.contains("-can.xml"));
    EXPECT_TRUE(sessoes[1].data.contains("filename=\"CT-e_00000306.pdf\""));
    EXPECT_FALSE(sessoes[1].data.contains(chave2.toUtf8()));
    EXPECT_EQ(sessoes[1].mailFrom, "cte@transportes.com.br");
    EXPECT_EQ(sessoes[1].authUser, "cte");
    EXPECT_EQ(sessoes[1].authPassword, "segredo-do-envio");
    EXPECT_TRUE(tela->Memo_Anexos->toPlainText().contains(QStringLiteral("CT-e_00000306.pdf")));
    EXPECT_EQ(historicos("000000000002"), 1);
    EXPECT_EQ(historicos("000000000006"), 1);
    // CT-e 301 was in the search result but left unmarked, so it gets neither a message nor a
    // history line.
    EXPECT_EQ(historicos("000000000001"), 0);
}

// The mail server refuses one CT-e's message: it is listed with the server's answer and gets no
// history line, the next one still goes.
TEST_F(Gerenciadores, aRefusedMessageIsListedAndLeavesNoHistoryWhileTheNextGoes)
{
    // Pedro is a party of 302 and not of 306, so just the first of the two messages is refused.
    net::test::FakeSmtpServer smtp{QStringLiteral("xml@pedro.com.br")};
    contaDeEnvio(smtp.port());
    auto tela = abreGerenciador();
    tela->Edit_Dados->setText(QStringLiteral("agua"));
    tela->Pesquisar();
    data::ClientDataSet &ds = *tela->ClientDataSet_CTe;
    for (const char *controle : {"000000000002", "000000000006"}) {
        ASSERT_TRUE(ds.locate(QStringLiteral("Controle"), QLatin1String(controle)));
        ds.edit();
        ds.fieldByName(QStringLiteral("Marcada"))->setValue(QStringLiteral("SIM"));
        ds.post();
    }
    mensagens.clear();
    tela->EnviarEmail();
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    ASSERT_EQ(mensagens.texts().size(), 1);
    const QString aviso = mensagens.texts().first();
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("1 e-mail(s) enviado(s)"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("CT-e 00000302: "))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("550"))) << aviso.toStdString();
    EXPECT_FALSE(aviso.contains(QStringLiteral("00000306"))) << aviso.toStdString();
    EXPECT_TRUE(tela->Memo_Anexos->toPlainText().contains(QStringLiteral("Erros de Envio:")));
    EXPECT_EQ(historicos("000000000002"), 0);
    EXPECT_EQ(historicos("000000000006"), 1);
    // The accepted message comes after the refused one, so the last session is that of CT-e 306;
    // last() needs a list that is not empty, hence the fatal check.
    const auto sessoes = smtp.sessions(2);
    ASSERT_FALSE(sessoes.isEmpty());
    EXPECT_TRUE(sessoes.last().data.contains("CT-e_00000306.pdf"));
}
