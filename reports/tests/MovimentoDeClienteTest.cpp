// A client's movement against the in-process server on SQLite or PostgreSQL: the statement's
// roles, root, order and anonymous consignee, the invoices nested under their bills, the report
// counter, the pages as a golden grid, and the report mailed through a loopback SMTP server.
#include "billing/relatorios/tests/LivroDeReceber.h"
#include "invoices/PaineisDoRelatorio.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/office/Spreadsheet.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/movimento/MovimentoDaFilial.h"
#include "reports/movimento/MovimentoDeCliente.h"
#include "reports/movimento/OrigemDestino.h"
#include "shell/Processa.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PlanilhaLida.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>

using namespace cv;
using namespace cv::reports;

namespace {

using data::FieldType;
using data::Param;

const QString MovAlfa = QStringLiteral("11.111.111/0001-11");
const QString MovAlfaFilial = QStringLiteral("11.111.111/0002-92");
const QString MovBeta = QStringLiteral("22.222.222/0001-22");
const QString MovGama = QStringLiteral("33.333.333/0001-33");
const QString MovAnonimo = QStringLiteral("00.000.000/0000-00");

class MovimentoDeClienteTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(QDateTime(QDate(2026, 4, 2), QTime(9, 15, 0)));
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        shell::Config().Fone = QStringLiteral("(11) 3333-4444");
        shell::Config().NomeFantasia = QStringLiteral("DEMONSTRACAO");
        for (const char *t : {"ConhecimentoOcorrencia", "ConhecimentoNotaFiscal", "CONTARECEBERCONHECIMENTO", "CONHECIMENTO"})
            db->exec(QStringLiteral("Delete from %1").arg(QLatin1String(t)));
        cliente(MovAlfa, "ALFA PECAS E ACESSORIOS LTDA", "SAO PAULO");
        cliente(MovAlfaFilial, "ALFA PECAS FILIAL CAMPINAS", "CAMPINAS");
        cliente(MovBeta, "BETA MOVEIS S/A", "CURITIBA");
        cliente(MovGama, "GAMA TECIDOS LTDA", "BAURU");
        // bills of the client in March: to branch 02 one with three invoices and an occurrence, one
        // without invoices paid by its consignee; to branch 03 one to the anonymous consignee and
        // one from another establishment of the company; a cancelled one and one of another series
        conhecimento("000000000001", "00001001", "02", MovAlfa, MovBeta, MovAlfa, 5, 120.5, 130, 5000, 350, 4);
        conhecimento("000000000002", "00001002", "02", MovAlfa, MovGama, MovGama, 6, 80, 0, 2000, 150, 2);
        conhecimento("000000000003", "00001003", "03", MovAlfa, MovAnonimo, MovAlfa, 7, 10, 12, 300, 45, 1);
        conhecimento("000000000004", "00001004", "03", MovAlfaFilial, MovBeta, MovAlfa, 8, 40, 40, 900, 0, 3);
        conhecimento("000000000005", "00001005", "02", MovAlfa, MovBeta, MovAlfa, 9, 1, 1, 1, 1, 1, "CANCELADO");
        conhecimento("000000000006", "00001006", "02", MovAlfa, MovBeta, MovAlfa, 9, 1, 1, 1, 1, 1, "DOCUMENTO IMPRESSO", "NF");
        for (const char *nf : {"00000503", "00000501", "00000502"})
            nota("000000000001", nf);
        nota("000000000003", "00000777");
        ocorrencia("000000000001", "01", "1", "0000000001");
        ocorrencia("000000000001", "01", "2", "0000000005");
        ocorrencia("000000000002", "01", "3", "0000000001");
    }
    void TearDown() override
    {
        telas.clear();
        filiais.clear();
        db = {};
        f.reset();
        shell::Config() = shell::TConfig{};
    }
    void cliente(const QString &cnpj, const char *razao, const char *cidade)
    {
        db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {Param{QStringLiteral("C"), cnpj}});
        db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial, TipoDeEndereco, Endereco, Numero, Cidade, Uf) "
                                "values (:C, :R, :R, '01', 'RUA', 'DAS FLORES', '120', :Ci, 'SP')"),
                 {Param{QStringLiteral("C"), cnpj}, Param{QStringLiteral("R"), QLatin1String(razao)},
                  Param{QStringLiteral("Ci"), QLatin1String(cidade)}});
    }
    void conhecimento(const char *controle, const char *numero, const char *destino, const QString &remetente, const QString &destinatario,
                      const QString &pagador, int dia, double peso, double cubado, double valor, double frete, int volumes,
                      const char *situacao = "DOCUMENTO IMPRESSO", const char *serie = "UNI")
    {
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                "Conhecimento, DataDeCadastro, DataDeEmissao, PrevisaoDeEntrega, CnpjRemetente, CnpjDestinatario, "
                                "CnpjResponsavelPeloFrete, CifFob, Peso, PesoCubado, ValorDaNota, FreteTotal, Volumes, "
                                "SituacaoDaImpressaoDoCtrc) values (:F, :C, '01', '01', :D, :S, :N, :Ca, :E, :P, :Re, :De, :Pa, 'CIF', :Pe, "
                                ":Cu, :V, :Fr, :Vo, :Si)"),
                 {Param{QStringLiteral("F"), QStringLiteral("01")}, Param{QStringLiteral("C"), QLatin1String(controle)},
                  Param{QStringLiteral("D"), QLatin1String(destino)}, Param{QStringLiteral("S"), QLatin1String(serie)},
                  Param{QStringLiteral("N"), QLatin1String(numero)},
                  Param{QStringLiteral("Ca"), QDateTime(QDate(2026, 2, 27), QTime(8, 0)), FieldType::DateTime},
                  Param{QStringLiteral("E"), QDateTime(QDate(2026, 3, dia), QTime(0, 0)), FieldType::DateTime},
                  Param{QStringLiteral("P"), QDateTime(QDate(2026, 3, dia + 2), QTime(0, 0)), FieldType::DateTime},
                  Param{QStringLiteral("Re"), remetente}, Param{QStringLiteral("De"), destinatario}, Param{QStringLiteral("Pa"), pagador},
                  Param{QStringLiteral("Pe"), peso}, Param{QStringLiteral("Cu"), cubado}, Param{QStringLiteral("V"), valor},
                  Param{QStringLiteral("Fr"), frete}, Param{QStringLiteral("Vo"), volumes}, Param{QStringLiteral("Si"), QLatin1String(situacao)}});
    }
    void nota(const char *controle, const char *numero)
    {
        db->exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
                                "values ('01', :C, :Cn, :N, '1', '01')"),
                 {Param{QStringLiteral("C"), QLatin1String(controle)}, Param{QStringLiteral("Cn"), MovAlfa},
                  Param{QStringLiteral("N"), QLatin1String(numero)}});
    }
    void ocorrencia(const char *controle, const char *filial, const char *lancamento, const char *codigo)
    {
        db->exec(QStringLiteral("Insert into ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, SerieDaOcorrencia, "
                                "CodigoDaOcorrencia, Solucionada) values (:F, :L, '01', :C, '001', :O, 'NAO')"),
                 {Param{QStringLiteral("F"), QLatin1String(filial)}, Param{QStringLiteral("L"), QLatin1String(lancamento)},
                  Param{QStringLiteral("C"), QLatin1String(controle)}, Param{QStringLiteral("O"), QLatin1String(codigo)}});
    }
    // A bill leaving `origem` paid by `pagador`, emitted in March.
    void saida(const char *controle, const char *origem, const QString &pagador, double frete, double peso, int volumes, double m3 = 0)
    {
        conhecimento(controle, controle + 4, "02", MovAlfa, MovBeta, pagador, 12, peso, 0, 1000, frete, volumes);
        db->exec(QStringLiteral("Update CONHECIMENTO set FilialOrigem=:O, MetragemCubica=:M where Controle=:C"),
                 {Param{QStringLiteral("O"), QLatin1String(origem)}, Param{QStringLiteral("M"), m3}, Param{QStringLiteral("C"), QLatin1String(controle)}});
    }
    TForm_RelatorioMovimentoDeClientes *telaDaFilial()
    {
        auto *t = new TForm_RelatorioMovimentoDeClientes(&f->broker(remote::identity::Licenca));
        filiais.emplace_back(t);
        for (int i = 0; i < t->CheckListBox_Serie->count(); ++i)
            if (t->CheckListBox_Serie->item(i)->text() == QLatin1String("UNI"))
                t->CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
        t->DateEdit_Inicial->setDate(QDate(2026, 3, 1));
        t->DateEdit_Final->setDate(QDate(2026, 3, 31));
        return t;
    }
    QVariantMap opcoes(const QString &movimento = QStringLiteral("REMETENTE"), bool raiz = false, const QString &ordem = QStringLiteral("CT-e"),
                       bool semAnonimo = false) const
    {
        return {{QStringLiteral("Cnpj"), MovAlfa},
                {QStringLiteral("Raiz"), raiz},
                {QStringLiteral("Movimento"), movimento},
                {QStringLiteral("Referencia"), QString::fromUtf8("Emissão")},
                {QStringLiteral("Inicio"), QDate(2026, 3, 1)},
                {QStringLiteral("Fim"), QDate(2026, 3, 31)},
                {QStringLiteral("Series"), QStringList{QStringLiteral("UNI")}},
                {QStringLiteral("Ordem"), ordem},
                {QStringLiteral("SemConsignatarioAnonimo"), semAnonimo}};
    }
    QStringList numeros(const QVariantMap &o)
    {
        FonteDoRelatorio fonte(&dono, &f->broker(remote::identity::Licenca), "ClientDataSet_Mov");
        const data::DataPacket p = fonte.abre(QStringLiteral("MovimentoDoCliente"), o, QStringLiteral("Aguarde")).data();
        QStringList r;
        for (const data::Row &row : p.rows)
            r << row.value(p.indexOf(QLatin1String("Conhecimento"))).toString().trimmed();
        return r;
    }
    TForm_RelatorioMovimentoDeCliente *tela()
    {
        auto *t = new TForm_RelatorioMovimentoDeCliente(&f->broker(remote::identity::Licenca));
        telas.emplace_back(t);
        t->carregaCliente(MovAlfa);
        for (int i = 0; i < t->CheckListBox_Serie->count(); ++i)
            if (t->CheckListBox_Serie->item(i)->text() == QLatin1String("UNI"))
                t->CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
        t->DateEdit_Inicial->setDate(QDate(2026, 3, 1));
        t->DateEdit_Final->setDate(QDate(2026, 3, 31));
        return t;
    }
    static QStringList grade(const print::TextDocument &d)
    {
        QStringList linhas;
        for (int p = 0; p < d.pages.size(); ++p)
            linhas << print::textGrid(d.pages[p], d.settings) << QStringLiteral("==== page break ====");
        return linhas;
    }
    void contaDeEmail(quint16 porta)
    {
        f->socket(remote::identity::Licenca)
            .appServer()
            .call("GravarContaDeEmailDeEnvio", {"01", "RELATORIO", "relatorios@demonstracao.com.br", "RELATORIOS DEMONSTRACAO", "127.0.0.1", "",
                                                int(porta), "relatorios", "s3gredo-mov", QString::fromUtf8("Movimento do Cliente"), "NAO"});
        for (const char *c : {"compras@alfa.com.br", "fiscal@alfa.com.br"})
            db->exec(QStringLiteral("Insert into CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) values (:Cnpj, 'E-MAIL', :C, 'ALFA')"),
                     {Param{QStringLiteral("Cnpj"), MovAlfa}, Param{QStringLiteral("C"), QLatin1String(c)}});
    }

    test::TemporaryHome casa;
    test::BancoDoTeste banco{"cvmov_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    test::ImpressosDeTexto texto;
    QObject dono;
    std::vector<std::unique_ptr<TForm_RelatorioMovimentoDeCliente>> telas;
    std::vector<std::unique_ptr<TForm_RelatorioMovimentoDeClientes>> filiais;
};

// Each role names its own column; the root gathers the company's establishments; the order by
// city follows the counterpart (the sender's city for a consignee); the anonymous consignee goes
// only when asked; cancelled bills and other series never come.
TEST_F(MovimentoDeClienteTeste, theStatementFollowsRoleRootOrderAndInstallation)
{
    struct Caso {
        const char *nome;
        QVariantMap opcoes;
        QStringList esperados;
    };
    const QList<Caso> casos{
        {"remetente", opcoes(), {"00001001", "00001002", "00001003"}},
        {"raiz", opcoes(QStringLiteral("REMETENTE"), true), {"00001001", "00001002", "00001003", "00001004"}},
        {"pagador", opcoes(QStringLiteral("RESPONSAVEL PELO FRETE")), {"00001001", "00001003", "00001004"}},
        {"sem anonimo", opcoes(QStringLiteral("REMETENTE"), false, QStringLiteral("CT-e"), true), {"00001001", "00001002"}},
        // consignees' cities: CURITIBA (1001) after BAURU (1002) within branch 02
        {"cidade", opcoes(QStringLiteral("REMETENTE"), false, QStringLiteral("Cidade")), {"00001002", "00001001", "00001003"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(numeros(c.opcoes), c.esperados);
    }
    // as consignee, by city: the senders' cities order the bills, CAMPINAS before SAO PAULO
    conhecimento("000000000011", "00002001", "02", MovAlfa, MovGama, MovAlfa, 10, 1, 1, 1, 1, 1);
    conhecimento("000000000012", "00002002", "02", MovAlfaFilial, MovGama, MovAlfa, 11, 1, 1, 1, 1, 1);
    QVariantMap destinatario = opcoes(QStringLiteral("DESTINATARIO"), false, QStringLiteral("Cidade"));
    destinatario[QStringLiteral("Cnpj")] = MovGama;
    EXPECT_EQ(numeros(destinatario), (QStringList{"00002002", "00001002", "00002001"}));
}

// The invoices of the bills come in one statement, by bill and number, ready to nest.
TEST_F(MovimentoDeClienteTeste, theInvoicesComeNestedByBill)
{
    const data::DataPacket p =
        leRelatorioAuxiliar(&f->broker(remote::identity::Licenca), QStringLiteral("NotasDoMovimento"), opcoes(QStringLiteral("REMETENTE"), true));
    const NotasDoMovimento n = agrupaNotasDoMovimento(p);
    EXPECT_EQ(n.size(), 2);
    EXPECT_EQ(n.value(QStringLiteral("01|000000000001")), (QStringList{"00000501", "00000502", "00000503"}));
    EXPECT_EQ(n.value(QStringLiteral("01|000000000003")), QStringList{"00000777"});
    EXPECT_FALSE(n.contains(QStringLiteral("01|000000000002")));
}

// The counter hands out "000001" first and never the same number to two sessions.
TEST_F(MovimentoDeClienteTeste, theReportCounterNumbersEveryReportOnce)
{
    remote::ConnectionBroker &a = f->broker(remote::identity::Licenca);
    remote::ConnectionBroker &b = f->broker(remote::identity::Licenca);
    EXPECT_EQ(a.appServer().call(QStringLiteral("ProximoNumeroDeRelatorio")).toString(), QStringLiteral("000001"));
    EXPECT_EQ(b.appServer().call(QStringLiteral("ProximoNumeroDeRelatorio")).toString(), QStringLiteral("000002"));
    EXPECT_EQ(a.appServer().call(QStringLiteral("ProximoNumeroDeRelatorio")).toString(), QStringLiteral("000003"));
}

// The pages: branch blocks with their subtotals, three invoices on three lines and none on one,
// "OC" for an occurrence other than the first code, the indicators; "Sintético" keeps the same
// sums; "Sem Frete" blanks the freight but keeps the ratios.
TEST_F(MovimentoDeClienteTeste, thePagesMatchTheirGoldenGridAndTheirVariants)
{
    auto *t = tela();
    t->Imprimir();
    ASSERT_EQ(texto.documentos.size(), 1) << mensagens.texts().join(u'|').toStdString();
    const print::TextDocument &d = texto.documentos.last();
    EXPECT_EQ(d.settings.columns, 160);
    EXPECT_EQ(d.settings.pitch, print::Pitch::S20cpp);
    EXPECT_EQ(d.settings.printer, print::PrinterModel::Grafico);
    const QStringList g = grade(d);
    EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("reports/tests/golden/MovimentoDeCliente.txt")));
    EXPECT_EQ(t->numeroDoRelatorio(), QStringLiteral("000001"));
    const auto linhaCom = [](const QStringList &l, const QString &inicio) {
        for (const QString &s : l)
            if (s.startsWith(inicio))
                return s.trimmed();
        return QString();
    };
    const QString total = linhaCom(g, QStringLiteral("TOTAL"));
    const QString freteKilo = linhaCom(g, QStringLiteral("FRETE KILO"));
    ASSERT_FALSE(total.isEmpty());

    t->CheckBox_Sintetico->setChecked(true);
    t->Imprimir();
    const QStringList sintetico = grade(texto.documentos.last());
    EXPECT_EQ(linhaCom(sintetico, QStringLiteral("TOTAL")), total);
    EXPECT_TRUE(linhaCom(sintetico, QStringLiteral("BETA")).isEmpty()) << "no detail lines";
    EXPECT_EQ(t->fonte().preparacoes(), 1) << "the same choices reuse the rows";

    t->CheckBox_Sintetico->setChecked(false);
    t->CheckBox_SemFrete->setChecked(true);
    t->Imprimir();
    const QStringList semFrete = grade(texto.documentos.last());
    EXPECT_EQ(linhaCom(semFrete, QStringLiteral("TOTAL")), total.left(95).trimmed());
    EXPECT_EQ(linhaCom(semFrete, QStringLiteral("FRETE KILO")), freteKilo);
    EXPECT_EQ(t->numeroDoRelatorio(), QStringLiteral("000003"));
}

// A branch that runs past the page repeats its heading and prints one subtotal for all its rows;
// with no freight and no weight the indicators stay blank.
TEST_F(MovimentoDeClienteTeste, aLongBranchRepeatsItsHeadingAndZeroDivisorsStayBlank)
{
    db->exec(QStringLiteral("Delete from CONHECIMENTO"));
    for (int i = 0; i < 30; ++i) {
        const QByteArray controle = QStringLiteral("%1").arg(100 + i, 12, 10, QLatin1Char('0')).toLatin1();
        const QByteArray numero = QStringLiteral("%1").arg(3000 + i, 8, 10, QLatin1Char('0')).toLatin1();
        conhecimento(controle.constData(), numero.constData(), "02", MovAlfa, MovBeta, MovAlfa, 10, 0, 0, 0, 0, 1);
        nota(controle.constData(), "00000001");
        nota(controle.constData(), "00000002");
    }
    tela()->Imprimir();
    ASSERT_EQ(texto.documentos.size(), 1);
    const print::TextDocument &d = texto.documentos.last();
    ASSERT_EQ(d.pages.size(), 2);
    const QStringList p1 = print::textGrid(d.pages[0], d.settings), p2 = print::textGrid(d.pages[1], d.settings);
    ASSERT_GT(p2.size(), 10);
    EXPECT_EQ(p1[10].trimmed(), QStringLiteral("FILIAL: 02"));
    EXPECT_EQ(p2[10].trimmed(), QStringLiteral("FILIAL: 02"));
    EXPECT_EQ(p1.filter(QStringLiteral("SUB TOTAL")).size(), 0);
    const QStringList sub = p2.filter(QStringLiteral("SUB TOTAL FILIAL: 02"));
    ASSERT_EQ(sub.size(), 1);
    EXPECT_EQ(sub[0].mid(47, 7).trimmed(), QStringLiteral("30"));
    const QStringList kilo = p2.filter(QStringLiteral("FRETE KILO"));
    ASSERT_EQ(kilo.size(), 1);
    EXPECT_EQ(kilo[0].trimmed(), QStringLiteral("FRETE KILO"));
    const QStringList porEntrega = p2.filter(QStringLiteral("FRETE POR ENTREGA"));
    ASSERT_EQ(porEntrega.size(), 1);
    EXPECT_FALSE(porEntrega[0].trimmed().endsWith(QStringLiteral("ENTREGA"))) << "a zero over 30 bills is a value";
}

// Mailed: the marked contacts or the typed list, the account's sender and subject, the five body
// lines and the saved file as the attachment; the password never reaches the workstation and
// nothing is printed.
TEST_F(MovimentoDeClienteTeste, theReportGoesByMailToTheMarkedContacts)
{
    net::test::FakeSmtpServer smtp;
    contaDeEmail(smtp.port());
    auto *t = tela();
    t->Email->CheckBox_Email->setChecked(true);
    ASSERT_EQ(t->Email->ClientDataSet_Contato->recordCount(), 2);
    for (const auto &c : t->Email->contatos())
        EXPECT_EQ(c.Marcada, QStringLiteral("NAO"));
    t->Email->Button_Marcar->click();
    t->Imprimir();
    ASSERT_EQ(smtp.sessions(1).size(), 1) << mensagens.texts().join(u'|').toStdString();
    const auto s = smtp.sessions(1)[0];
    EXPECT_EQ(s.recipients, (QStringList{"compras@alfa.com.br", "fiscal@alfa.com.br"}));
    EXPECT_EQ(s.mailFrom, QStringLiteral("relatorios@demonstracao.com.br"));
    EXPECT_TRUE(texto.documentos.isEmpty()) << "a mailed report is not printed";
    EXPECT_EQ(QFileInfo(t->arquivoEnviado()).fileName(), QStringLiteral("MovimentoDoClienteCNPJ_11111111000111.TXT"));
    QFile salvo(t->arquivoEnviado());
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    const QByteArray bytes = salvo.readAll();
    EXPECT_TRUE(bytes.contains("SUB TOTAL FILIAL: 02")) << bytes.left(300).toStdString();
    EXPECT_TRUE(bytes.contains("\r\n"));
    EXPECT_FALSE(bytes.contains("FRETE KILO")) << "no indicators when mailed";
    EXPECT_TRUE(s.data.contains(bytes.toBase64().left(60))) << "the attachment is the saved file";
    for (const char *linha : {"Movimento do Cliente", "TRANSPORTES DEMONSTRACAO LTDA", "RELATORIOS DEMONSTRACAO"})
        EXPECT_TRUE(s.data.contains(linha)) << linha;
    EXPECT_FALSE(s.data.contains("s3gredo-mov"));
    QString email, nome, servidor, usuario, senha, assunto, segura;
    int porta = 0;
    f->broker(remote::identity::Licenca)
        .appServer()
        .call(QStringLiteral("ContaDeEmailDeEnvio"), {QStringLiteral("RELATORIO"), remote::Arg::ref(email), remote::Arg::ref(nome),
                                                      remote::Arg::ref(servidor), remote::Arg::ref(porta), remote::Arg::ref(usuario),
                                                      remote::Arg::ref(senha), remote::Arg::ref(assunto), remote::Arg::ref(segura)});
    EXPECT_TRUE(senha.isEmpty());
    EXPECT_EQ(assunto, QStringLiteral("Movimento do Cliente"));

    t->Email->CheckBox_OutroEmail->setChecked(true);
    t->Email->Edit_OutroEmail->setText(QStringLiteral("diretoria@alfa.com.br;logistica@alfa.com.br"));
    t->Imprimir();
    ASSERT_EQ(smtp.sessions(2).size(), 2);
    EXPECT_EQ(smtp.sessions(2)[1].recipients, (QStringList{"diretoria@alfa.com.br", "logistica@alfa.com.br"}));
}

// A refusal of the mail server is shown with its text, and the wait window goes with it.
TEST_F(MovimentoDeClienteTeste, aRefusedMailShowsTheServersText)
{
    net::test::FakeSmtpServer smtp(QStringLiteral("recusado@alfa.com.br"));
    contaDeEmail(smtp.port());
    auto *t = tela();
    t->Email->CheckBox_Email->setChecked(true);
    t->Email->CheckBox_OutroEmail->setChecked(true);
    t->Email->Edit_OutroEmail->setText(QStringLiteral("recusado@alfa.com.br"));
    t->Imprimir();
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().icon, ui::MessageIcon::Error);
    EXPECT_FALSE(mensagens.messages.last().text.isEmpty());
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    EXPECT_TRUE(texto.documentos.isEmpty());
}

// The installation's variant: one recipient kept to and named on every row, "OC" for any
// occurrence, the wider columns; printed with the indicators and then mailed as the named file.
TEST_F(MovimentoDeClienteTeste, theVariantKeepsToOneRecipientPrintsAndThenMails)
{
    net::test::FakeSmtpServer smtp;
    contaDeEmail(smtp.port());
    auto *t = new TForm_RelatorioMovimentoDeClienteGestrova(&f->broker(remote::identity::Licenca));
    telas.emplace_back(t);
    EXPECT_FALSE(t->RadioButton_Cadastro->isVisibleTo(t));
    EXPECT_FALSE(t->SpeedButton_Destinatario->isEnabled());
    t->carregaCliente(MovAlfa);
    for (int i = 0; i < t->CheckListBox_Serie->count(); ++i)
        if (t->CheckListBox_Serie->item(i)->text() == QLatin1String("UNI"))
            t->CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
    t->DateEdit_Inicial->setDate(QDate(2026, 3, 1));
    t->DateEdit_Final->setDate(QDate(2026, 3, 31));
    t->CheckBox_SemFrete->setChecked(true);
    t->Imprimir();
    ASSERT_EQ(texto.documentos.size(), 1) << mensagens.texts().join(u'|').toStdString();
    EXPECT_TRUE(test::matchesGolden(grade(texto.documentos.last()), QStringLiteral("reports/tests/golden/MovimentoDeClienteGestrova.txt")));

    t->CheckBox_SemFrete->setChecked(false);
    t->CheckBox_Destinatario->setChecked(true);
    EXPECT_TRUE(t->SpeedButton_Destinatario->isEnabled());
    t->carregaDestinatario(MovGama);
    // the look-up read the series again, none checked
    ASSERT_GT(t->CheckListBox_Serie->count(), 0);
    for (int i = 0; i < t->CheckListBox_Serie->count(); ++i) {
        EXPECT_EQ(t->CheckListBox_Serie->item(i)->checkState(), Qt::Unchecked);
        if (t->CheckListBox_Serie->item(i)->text() == QLatin1String("UNI"))
            t->CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
    }
    t->Email->CheckBox_Email->setChecked(true);
    t->Email->Button_Marcar->click();
    t->Imprimir();
    ASSERT_EQ(texto.documentos.size(), 2) << "printed as well as mailed " << mensagens.texts().join(u'|').toStdString();
    const QStringList g = grade(texto.documentos.last());
    const QStringList linhas = g.filter(QStringLiteral("00001"));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("GAMA TECIDOS LTDA"))) << linhas[0].toStdString();
    EXPECT_EQ(g.filter(QStringLiteral("FRETE KILO")).size(), 1) << "the indicators also when mailed";
    ASSERT_EQ(smtp.sessions(1).size(), 1);
    EXPECT_EQ(QFileInfo(t->arquivoEnviado()).fileName(), QStringLiteral("Movimento do Cliente - ALFA PECAS E ACESSORIOS LTDA.txt"));
    EXPECT_EQ(smtp.sessions(1)[0].recipients, (QStringList{"compras@alfa.com.br", "fiscal@alfa.com.br"}));
}

// Every branch: a page per origin branch under its name, the clients by freight from the smallest,
// a payer without a register line with an empty name, the shares of the branch, the same invoice
// count on every branch subtotal and the grand total in tonnes.
TEST_F(MovimentoDeClienteTeste, theBranchMovementPagesMatchTheirGoldenGrid)
{
    saida("000000000021", "02", MovBeta, 300, 2500, 10, 1.5);
    saida("000000000022", "02", QStringLiteral("44.444.444/0001-44"), 100, 500, 2);
    auto *t = telaDaFilial();
    ASSERT_EQ(t->ComboBox_Filial->itemText(0), QStringLiteral("TODAS FILIAIS"));
    t->ComboBox_Filial->setCurrentIndex(0);
    t->ComboBox_Ordem->setCurrentText(QStringLiteral("FRETE"));
    t->Imprimir();
    ASSERT_EQ(texto.documentos.size(), 1) << mensagens.texts().join(u'|').toStdString();
    const print::TextDocument &d = texto.documentos.last();
    EXPECT_EQ(d.settings.columns, 240);
    EXPECT_EQ(d.settings.pitch, print::Pitch::S17cpp);
    ASSERT_EQ(d.pages.size(), 2) << "one page per origin branch";
    const QStringList g = grade(d);
    EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("reports/tests/golden/MovimentoDaFilial.txt")));
    const QStringList subtotais = g.filter(QStringLiteral("TOTAL FILIAL"));
    ASSERT_EQ(subtotais.size(), 2);
    EXPECT_EQ(subtotais[0].mid(17, 10), subtotais[1].mid(17, 10)) << "the invoice count is the selection's";
    // branch 02 by freight: the unregistered payer's 100 before BETA's 300
    const QStringList p2 = print::textGrid(d.pages[1], d.settings);
    const int semCadastro = int(p2.indexOf(QRegularExpression(QStringLiteral("^44\\.444.*"))));
    const int beta = int(p2.indexOf(QRegularExpression(QStringLiteral("^22\\.222.*BETA.*"))));
    ASSERT_GE(semCadastro, 0);
    ASSERT_GE(beta, 0);
    EXPECT_LT(semCadastro, beta);
    EXPECT_TRUE(p2[semCadastro].mid(24, 40).trimmed().isEmpty()) << "no name for a payer without its register line";
    EXPECT_EQ(g.filter(QStringLiteral("TOTAL GERAL")).size(), 1);

    // another grouping reads the rows again
    const int antes = t->fonte().preparacoes();
    t->ComboBox_Agrupar->setCurrentText(QStringLiteral("REMETENTE"));
    t->Imprimir();
    EXPECT_EQ(t->fonte().preparacoes(), antes + 1);
    EXPECT_EQ(texto.documentos.last().pages.size(), 2);
}

// A user below level "3" has his own branch only, and the server keeps him to it even when the
// workstation asks for every branch.
TEST_F(MovimentoDeClienteTeste, aLevelOneUserSeesHisOwnBranchOnly)
{
    saida("000000000021", "02", MovBeta, 300, 2500, 10);
    shell::Config().Login = QStringLiteral("JOAO");
    shell::Config().Nivel = QStringLiteral("1");
    shell::Config().Filial = QStringLiteral("02");
    auto *t = telaDaFilial();
    ASSERT_EQ(t->ComboBox_Filial->count(), 1);
    EXPECT_TRUE(t->ComboBox_Filial->itemText(0).startsWith(QStringLiteral("02 ")));

    TearDown();
    test::ServerFixtureOptions o = banco.opcoes;
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("02")};
    f = std::make_unique<test::ServerFixture>(o);
    db = f->connection();
    db->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                            "Select '02', 'RELM', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form from Menu M "
                            "where M.Form='Form_RelatorioMovimentoDeClientes'"));
    db->exec(QStringLiteral("Insert into UsuariosAcessos (UserId, Filial, CodigoDoPerfil) Select U.UserId, '02', 'RELM' from USUARIO U "
                            "where U.Login='JOAO'"));
    db->exec(QStringLiteral("Delete from CONHECIMENTO"));
    saida("000000000031", "01", MovAlfa, 100, 10, 1);
    saida("000000000032", "02", MovBeta, 200, 20, 2);
    FonteDoRelatorio fonte(&dono, &f->broker(remote::identity::Licenca), "ClientDataSet_Rel");
    const QVariantMap todas{{QStringLiteral("Inicio"), QDate(2026, 3, 1)}, {QStringLiteral("Fim"), QDate(2026, 3, 31)},
                            {QStringLiteral("Referencia"), QString::fromUtf8("Emissão")}, {QStringLiteral("Series"), QStringList{"UNI"}},
                            {QStringLiteral("Agrupar"), QStringLiteral("PAGADOR DO FRETE")}};
    const data::DataPacket p = fonte.abre(QStringLiteral("MovimentoDaFilial"), todas, QStringLiteral("Aguarde")).data();
    ASSERT_EQ(p.rows.size(), 1);
    EXPECT_EQ(p.rows[0].value(p.indexOf(QLatin1String("FilialOrigem"))).toString().trimmed(), QStringLiteral("02"));
}

// The origin and destination statements: the first leaves the transfer service out, matches a
// series exactly and leaves the anonymous consignee out when asked; the second takes a bill from
// the branch to itself once and filters by series too; the third reads the registration date.
TEST_F(MovimentoDeClienteTeste, theOriginAndDestinationStatementsKeepToTheirRules)
{
    db->exec(QStringLiteral("Update CONHECIMENTO set Servico='98' where Controle='000000000004'"));
    db->exec(QStringLiteral("Update CONHECIMENTO set FilialOrigem='02', FilialDestino='02' where Controle='000000000003'"));
    const auto soma = [&](const QString &relatorio, QVariantMap o) {
        FonteDoRelatorio fonte(&dono, &f->broker(remote::identity::Licenca), "ClientDataSet_Rel");
        const data::DataPacket p = fonte.abre(relatorio, o, QStringLiteral("Aguarde")).data();
        double n = 0;
        const int i = p.indexOf(QLatin1String("Despacho"));
        for (const data::Row &r : p.rows)
            n += i < 0 ? 1 : r.value(i).toDouble();
        return n;
    };
    const QVariantMap marco{{QStringLiteral("Origem"), QStringLiteral("01")}, {QStringLiteral("Inicio"), QDate(2026, 3, 1)},
                            {QStringLiteral("Fim"), QDate(2026, 3, 31)}};
    const auto com = [&marco](const QVariantMap &extra) {
        QVariantMap m = marco;
        m.insert(extra);
        return m;
    };
    struct Caso {
        const char *nome, *relatorio;
        QVariantMap opcoes;
        double bills;
    };
    const QList<Caso> casos{
        // 1001, 1002 and 1006 (NF) leave 01; 1004 is a transfer, 1003 left from 02, 1005 was cancelled
        {"todas as series", "OrigemDestino", marco, 3},
        {"serie exata", "OrigemDestino", com({{QStringLiteral("Serie"), QStringLiteral("UN")}}), 0},
        {"destino", "OrigemDestino", com({{QStringLiteral("Destino"), QStringLiteral("02")}}), 3},
        {"origem 02", "OrigemDestino", com({{QStringLiteral("Origem"), QStringLiteral("02")}}), 1},
        {"origem 02 sem anonimo", "OrigemDestino",
         com({{QStringLiteral("Origem"), QStringLiteral("02")}, {QStringLiteral("SemConsignatarioAnonimo"), true}}), 0},
        // arriving 1001, 1002, 1006 and 1003, which goes from 02 to 02: once
        {"filial 02 nos dois sentidos", "OrigemDestino02", com({{QStringLiteral("Origem"), QStringLiteral("02")}}), 4},
        {"filial 02 serie NF", "OrigemDestino02", com({{QStringLiteral("Origem"), QStringLiteral("02")}, {QStringLiteral("Serie"), QStringLiteral("NF")}}), 1},
        {"cadastro em marco", "OrigemDestinoZemba", marco, 0},
        // registered in February: 1001, 1002 and 1006 (1004 is a transfer)
        {"cadastro em fevereiro", "OrigemDestinoZemba",
         com({{QStringLiteral("Inicio"), QDate(2026, 2, 1)}, {QStringLiteral("Fim"), QDate(2026, 2, 28)}}), 3},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(soma(QLatin1String(c.relatorio), c.opcoes), c.bills);
    }
}

// The three pages: the first by destination with the "%7.3f" shares and the origin's totals; the
// second by payer, the largest freight first; the third with the sender's city on the installation.
TEST_F(MovimentoDeClienteTeste, theOriginAndDestinationPagesMatchTheirGoldenGrids)
{
    const auto prepara = [&](TelaDaOrigem *t) {
        t->DateEdit_Inicial->setDate(QDate(2026, 2, 1));
        t->DateEdit_Final->setDate(QDate(2026, 3, 31));
        t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->findText(QStringLiteral("01"), Qt::MatchStartsWith));
        if (t->ComboBox_FilialDestino)
            t->ComboBox_FilialDestino->setCurrentText(QStringLiteral("TODAS"));
        t->ComboBox_Ordem->setCurrentText(QStringLiteral("FRETE"));
        t->Imprimir();
        return texto.documentos.size();
    };
    shell::Config().NomeFantasia = QStringLiteral("ZEMBA");
    TForm_RelatorioMovimentoOrigemDestino primeira(&f->broker(remote::identity::Licenca));
    ASSERT_EQ(prepara(&primeira), 1) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(texto.documentos.last().settings.columns, 136);
    EXPECT_TRUE(test::matchesGolden(grade(texto.documentos.last()), QStringLiteral("reports/tests/golden/OrigemDestino.txt")));
    TForm_RelatorioMovimentoOrigemDestino02 segunda(&f->broker(remote::identity::Licenca));
    ASSERT_EQ(prepara(&segunda), 2) << mensagens.texts().join(u'|').toStdString();
    EXPECT_TRUE(test::matchesGolden(grade(texto.documentos.last()), QStringLiteral("reports/tests/golden/OrigemDestino02.txt")));
    TForm_RelatorioMovimentoOrigemDestinoZemba terceira(&f->broker(remote::identity::Licenca));
    ASSERT_EQ(prepara(&terceira), 3) << mensagens.texts().join(u'|').toStdString();
    const QStringList g = grade(texto.documentos.last());
    EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("reports/tests/golden/OrigemDestinoZemba.txt")));
    EXPECT_EQ(g.filter(QStringLiteral("ALFA PECAS E ACES - SAO PAULO")).size(), 1);
}

// A level "1" user: the first report lists every other branch as destination but not his own;
// the third only his own; "TODAS" last in both.
TEST_F(MovimentoDeClienteTeste, aLevelOneUsersDestinationLists)
{
    shell::Config().Login = QStringLiteral("JOAO");
    shell::Config().Nivel = QStringLiteral("1");
    shell::Config().Filial = QStringLiteral("01");
    const auto itens = [](QComboBox *c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i).left(5);
        return l;
    };
    TForm_RelatorioMovimentoOrigemDestino primeira(&f->broker(remote::identity::Licenca));
    const QStringList destinos = itens(primeira.ComboBox_FilialDestino);
    EXPECT_FALSE(destinos.contains(QStringLiteral("01 ") + destinos.value(0).mid(3))) << destinos.join(u',').toStdString();
    for (const QString &d : destinos)
        EXPECT_FALSE(d.startsWith(QStringLiteral("01 ")));
    EXPECT_EQ(destinos.last(), QStringLiteral("TODAS"));
    EXPECT_GE(destinos.size(), 2);
    TForm_RelatorioMovimentoOrigemDestinoZemba terceira(&f->broker(remote::identity::Licenca));
    const QStringList proprios = itens(terceira.ComboBox_FilialDestino);
    ASSERT_EQ(proprios.size(), 2);
    EXPECT_TRUE(proprios[0].startsWith(QStringLiteral("01 ")));
    EXPECT_EQ(proprios[1], QStringLiteral("TODAS"));
}

// The installation named exactly "ZEMBA" leaves the anonymous consignee's bill out of the client's
// movement; " ZEMBA", with its blank, does not.
TEST_F(MovimentoDeClienteTeste, onlyTheExactInstallationNameLeavesTheAnonymousConsigneeOut)
{
    for (const auto &[nome, contas] : {std::pair{"ZEMBA", 2}, std::pair{" ZEMBA", 3}}) {
        SCOPED_TRACE(nome);
        shell::Config().NomeFantasia = QLatin1String(nome);
        tela()->Imprimir();
        ASSERT_FALSE(texto.documentos.isEmpty());
        EXPECT_EQ(grade(texto.documentos.last()).filter(QRegularExpression(QStringLiteral("^.{46}0000100"))).size(), contas);
    }
}

// Without a checked series nothing is asked; without rows the empty message.
TEST_F(MovimentoDeClienteTeste, noSeriesOrNoMovementIsSaid)
{
    auto *t = tela();
    for (int i = 0; i < t->CheckListBox_Serie->count(); ++i)
        t->CheckListBox_Serie->item(i)->setCheckState(Qt::Unchecked);
    t->Imprimir();
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("É necessário escolher pelo menos uma serie"));
    EXPECT_EQ(t->fonte().preparacoes(), 0);
    t->CheckListBox_Serie->item(0)->setCheckState(Qt::Checked);
    t->DateEdit_Inicial->setDate(QDate(2025, 1, 1));
    t->DateEdit_Final->setDate(QDate(2025, 1, 31));
    t->Imprimir();
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não há Movimento"));
    EXPECT_TRUE(texto.documentos.isEmpty());
}

// The installation that asked for it gets, after the report, the same selection as a spreadsheet:
// the caption, the field names and a row per invoice (a bill without one on a row of its own), in
// the report's order; answering No or cancelling the file writes nothing, and no other
// installation is asked.
TEST_F(MovimentoDeClienteTeste, theInstallationsSpreadsheetHasARowPerInvoice)
{
    QStringList abertos;
    const office::FileOpener antes = office::setFileOpener([&](const QString &a) {
        abertos << a;
        return true;
    });
    const QString arquivo = QDir(casa.path()).filePath(QStringLiteral("movimento.xlsx"));
    shell::Config().NomeFantasia = QStringLiteral("ZANQUESA");
    auto *t = tela();
    t->escolheArquivoDaPlanilha = [&] { return arquivo; };
    const QString pergunta = QString::fromUtf8("Deseja gerar uma Planilha Excel deste Relatório?");

    mensagens.answerNo();
    t->Imprimir();
    EXPECT_EQ(texto.documentos.size(), 1);
    EXPECT_TRUE(mensagens.texts().contains(pergunta));
    EXPECT_FALSE(QFileInfo::exists(arquivo));

    mensagens.answerYes();
    t->Imprimir();
    ASSERT_EQ(t->planilhaGravada(), arquivo) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(abertos, QStringList{arquivo}) << "opened with the desktop's program";
    const test::PlanilhaLida p = test::lePlanilha(arquivo);
    EXPECT_EQ(p.celula(0, 0), QString::fromUtf8("Relatório de Movimento de Cliente"));
    // the reader leaves out the empty second row: the titles come next
    EXPECT_EQ(p.linhas.value(1),
              (QStringList{QStringLiteral("Remetente"), QStringLiteral("Destinatario"), QStringLiteral("DestinatarioUF"),
                           QStringLiteral("DestinatarioCidade"), QStringLiteral("Conhecimento"), QStringLiteral("NotaFiscal"),
                           QStringLiteral("DataDeEmissao"), QStringLiteral("Volumes"), QStringLiteral("Peso"), QStringLiteral("ValorDaNota"),
                           QStringLiteral("FreteTotal"), QStringLiteral("DataDeEntrega"), QStringLiteral("CifFob")}));
    QStringList notas;
    for (int linha = 2; linha < p.linhas.size(); ++linha)
        notas << p.celula(linha, 4) + u'/' + p.celula(linha, 5);
    EXPECT_EQ(notas, (QStringList{QStringLiteral("00001001/00000501"), QStringLiteral("00001001/00000502"),
                                  QStringLiteral("00001001/00000503"), QStringLiteral("00001002/"), QStringLiteral("00001003/00000777")}));
    EXPECT_EQ(p.celula(2, 1), QStringLiteral("BETA MOVEIS S/A"));
    EXPECT_EQ(p.celula(2, 3), QStringLiteral("CURITIBA"));
    EXPECT_EQ(p.celula(2, 6), QStringLiteral("05/03/2026"));
    EXPECT_EQ(p.celula(2, 8), QStringLiteral("120,5"));
    EXPECT_EQ(p.celula(2, 11), QString()) << "not delivered";

    // a cancelled file dialog writes nothing; another installation is never asked
    QFile::remove(arquivo);
    t->escolheArquivoDaPlanilha = [] { return QString(); };
    mensagens.answerYes();
    t->Imprimir();
    EXPECT_FALSE(QFileInfo::exists(arquivo));
    shell::Config().NomeFantasia = QStringLiteral("ZANQUESA LTDA");
    const auto perguntas = mensagens.texts().count(pergunta);
    t->Imprimir();
    EXPECT_EQ(mensagens.texts().count(pergunta), perguntas);
    office::setFileOpener(antes);
}

} // namespace
