// The by-number screens on the in-process server with the demo database: the searches with their
// typed numbers and messages, the lists of several bills, the picture, and the keys.
#include "appserver/db/Database.h"
#include "billoflading/ConsultaCtrcVantorel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading;

namespace {

// Records every message and answers questions from a queue (Yes when it runs out).
class MensagensPorNumero : public ui::MessageSink {
public:
    MensagensPorNumero() { ui::setMessageSink(this); }
    ~MensagensPorNumero() override { ui::setMessageSink(nullptr); }
    ui::MessageResult show(const ui::Message &m) override
    {
        textos << m.text;
        if (m.buttons == ui::MessageButtons::YesNo) {
            const bool sim = respostas.isEmpty() ? true : respostas.takeFirst();
            return sim ? ui::MessageResult::Yes : ui::MessageResult::No;
        }
        return ui::MessageResult::Ok;
    }
    QStringList textos;
    QList<bool> respostas;
};

struct CtrcDaTela {
    const char *filial, *controle, *origem, *numero, *remetente, *situacao, *cifFob;
    int notas;
};

class TelasPorNumero : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.NomeFantasia.clear();
        c.RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        const CtrcDaTela ctrcs[] = {
            {"01", "000000000011", "01", "00000123", "61.234.567/0001-17", "DOCUMENTO IMPRESSO", "CIF", 3},
            {"02", "000000000012", "02", "00000123", "45.789.123/0001-91", "DOCUMENTO IMPRESSO", "FOB", 1},
            {"01", "000000000013", "01", "00000124", "61.234.567/0001-17", "AGUARDANDO IMPRESSAO", "CON", 1},
            {"01", "000000000014", "01", "00000125", "45.789.123/0001-91", "CANCELADO", "CIF", 0},
        };
        for (const CtrcDaTela &t : ctrcs)
            ctrc(t);
    }
    void ctrc(const CtrcDaTela &t)
    {
        auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                "CifFob, DataDeCadastro, DataDeEmissao, SituacaoDaImpressaoDoCtrc, FreteTotal) VALUES (:F, :C, '01', "
                                ":O, '02', 'UNI', :N, :R, '77.889.900/0001-66', :R, :X, :E, :E, :S, 120.0)"),
                 {p("F", QLatin1String(t.filial)), p("C", QLatin1String(t.controle)), p("O", QLatin1String(t.origem)),
                  p("N", QLatin1String(t.numero)), p("R", QLatin1String(t.remetente)), p("X", QLatin1String(t.cifFob)),
                  data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 10), QTime(0, 0)), data::FieldType::DateTime},
                  p("S", QLatin1String(t.situacao))});
        for (int i = 1; i <= t.notas; ++i)
            db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                    "Servico, ValorDaNota) VALUES (:F, :C, :R, :N, '1', '01', :V)"),
                     {p("F", QLatin1String(t.filial)), p("C", QLatin1String(t.controle)), p("R", QLatin1String(t.remetente)),
                      p("N", QStringLiteral("0000471%1").arg(i)), p("V", 100.0 * i)});
    }
    static void digita(QLineEdit *e, const QString &texto)
    {
        e->setText(texto);
        ui::pressKey(e, Qt::Key_Return);
    }
    static void tecla(QWidget *alvo, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QApplication::sendEvent(alvo, &e);
    }
    QString controleMostrado(TForm_CtrcPorNumero &t)
    {
        return t.findChild<QLabel *>(QStringLiteral("DBText_Controle"))->text();
    }

    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *licenca = &f.broker(remote::identity::Licenca);
    MensagensPorNumero mensagens;
};

TEST_F(TelasPorNumero, typedNumbersAreNormalisedBeforeTheSearch)
{
    TForm_ConsultaCtrcVantorel t(licenca);
    t.show();
    struct Caso {
        int grupo;
        const char *digitado;
        bool oitoDigitos;
        const char *campoDepois;
        const char *mensagem;   // empty: none
        bool pesquisou;
    };
    const Caso casos[] = {
        {GrupoConhecimento, "124", true, "00000124", "", true},
        {GrupoConhecimento, "12x", true, "12x", "Utilize apenas Números para este Campo...", false},
        {GrupoConhecimento, "", true, "", "Digite o Número do Conhecimento a ser Pesquisado...", false},
        {GrupoControle, "", true, "000000000000", "Controle não Cadastrado...", true},
        {GrupoControle, "13", true, "000000000013", "", true},
        {GrupoControle, "1-3", true, "1-3", "Utilize apenas Números para este Campo...", false},
        {GrupoNotaFiscal, "47111", true, "00047111", "Nota Fiscal não Cadastrada...", false},
        {GrupoNotaFiscal, "47111", false, "47111", "Nota Fiscal não Cadastrada...", false},
        {GrupoNotaFiscal, "4711x", true, "4711x", "Utilize apenas Números para este Campo...", false},
        {GrupoNotaFiscal, "00004713", false, "00004713", "", true},
    };
    for (const Caso &c : casos) {
        t.ClientDataSet_Ctrc->close();
        mensagens.textos.clear();
        t.AtivaGrupo(c.grupo);
        t.CheckBox_OitoDigitos->setChecked(c.oitoDigitos);
        QLineEdit *e = c.grupo == GrupoConhecimento ? t.Edit_Conhecimento
                       : c.grupo == GrupoControle   ? t.Edit_Controle
                                                    : t.Edit_NotaFiscal;
        digita(e, QString::fromUtf8(c.digitado));
        EXPECT_EQ(e->text(), QString::fromUtf8(c.campoDepois)) << c.digitado;
        EXPECT_EQ(mensagens.textos, *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{}) << c.digitado;
        EXPECT_EQ(t.ClientDataSet_Ctrc->active(), c.pesquisou) << c.digitado;
    }
    // the invoice typed as it stands found its only bill
    EXPECT_EQ(controleMostrado(t), "000000000011");
}

TEST_F(TelasPorNumero, severalBillsShowTheirListAndMovingInItChangesTheBill)
{
    TForm_ConsultaCtrcVantorel t(licenca);
    t.show();
    digita(t.Edit_Conhecimento, QStringLiteral("123"));
    EXPECT_TRUE(mensagens.textos.isEmpty());
    EXPECT_TRUE(t.Panel_MaisDeUmCtrc->isVisible());
    EXPECT_EQ(controleMostrado(t), "000000000011");
    t.ClientDataSet_Ctrc->next();
    EXPECT_EQ(controleMostrado(t), "000000000012");
    const QString sigla = db->scalar(QStringLiteral("SELECT Sigla FROM FILIAL WHERE Filial='02'")).toString().trimmed();
    ASSERT_FALSE(sigla.isEmpty());
    EXPECT_EQ(t.Label_Sigla->text(), sigla.left(3));

    t.AtivaGrupo(GrupoControle);
    digita(t.Edit_Controle, QStringLiteral("13"));
    EXPECT_FALSE(t.Panel_MaisDeUmCtrc->isVisible());
    EXPECT_FALSE(t.Panel_MaisDeUmControle->isVisible());
    EXPECT_TRUE(mensagens.textos.isEmpty());

    // by sender: one bill of each branch under one name prefix
    t.AtivaGrupo(GrupoRemetente);
    t.DateTimePicker_RemetenteInicial->setDate(QDate(2026, 12, 1));
    t.DateTimePicker_RemetenteFinal->setDate(QDate(2026, 12, 31));
    digita(t.Edit_Remetente, QStringLiteral("METALURGICA"));
    EXPECT_TRUE(t.Panel_MaisDeUmRemetente->isVisible());
    EXPECT_EQ(t.ClientDataSet_Ctrc->recordCount(), 2);
    digita(t.Edit_Remetente, QString());
    EXPECT_EQ(mensagens.textos.last(),
              QString::fromUtf8("Você precisa Digitar o nome da Razão Social ou pelo menos as Iniciais do Remetente"));
    t.AtivaGrupo(GrupoDestinatario);
    digita(t.Edit_Destinatario, QStringLiteral("NINGUEM"));
    EXPECT_EQ(mensagens.textos.last(), QString::fromUtf8("O Sistema não pode Localizar nenhum Conhecimento para os Dados Informados..."));
    EXPECT_TRUE(t.Label_Transporte->text().isEmpty());
    EXPECT_FALSE(t.Label_X->isVisible());

    // an invoice on several bills lists them; moving in that list searches the row's bill
    t.AtivaGrupo(GrupoNotaFiscal);
    t.CheckBox_OitoDigitos->setChecked(true);
    digita(t.Edit_NotaFiscal, QStringLiteral("4711"));
    EXPECT_TRUE(t.Panel_MaisDeUmaNota->isVisible());
    EXPECT_EQ(controleMostrado(t), "000000000013");   // the list comes newest control first
    EXPECT_EQ(t.ClientDataSet_Nota->recordCount(), 3);
    t.ClientDataSet_Nota->next();
    EXPECT_EQ(controleMostrado(t), "000000000012");
    EXPECT_EQ(t.ClientDataSet_Ctrc->fieldByName(QStringLiteral("FilialLancamento"))->asString(), "02");
}

TEST_F(TelasPorNumero, thePictureShowsTheBillAsPrinted)
{
    TForm_ConsultaCtrcVantorel t(licenca);
    t.show();
    digita(t.Edit_Conhecimento, QStringLiteral("123"));
    const QStringList memo = t.Memo_CtrcNf->toPlainText().split(u'\n');
    ASSERT_EQ(memo.size(), 3);
    EXPECT_EQ(memo[0], " NF           VALOR     NF           VALOR");
    EXPECT_TRUE(memo[1].startsWith(QStringLiteral(" 00004711    100,00     00004712")));
    EXPECT_EQ(memo[2], QStringLiteral(" 00004713    300,00"));
    EXPECT_EQ(t.Label_Conhecimento->text(), "00000123");
    EXPECT_EQ(t.Label_Transporte->text(), "TRANSPORTE");
    EXPECT_FALSE(t.RzPanel_Cancelado->isVisible());
    EXPECT_EQ(t.gruposLiberados(), (QList<int>{5, 6, 7}));
    EXPECT_TRUE(t.Memo_CtrcObs->toPlainText().isEmpty());
    EXPECT_TRUE(t.Label_Dia->text().isEmpty());

    struct Caso {
        const char *numero, *quadro;
        bool cancelado;
        int marcador;
        QList<int> grupos;
    };
    const Caso casos[] = {
        {"124", "NÃO  IMP", false, 178, {5, 6, 7}},
        {"125", "00000125", true, 94, {7}},
    };
    for (const Caso &c : casos) {
        digita(t.Edit_Conhecimento, QLatin1String(c.numero));
        EXPECT_EQ(t.Label_Conhecimento->text(), QString::fromUtf8(c.quadro)) << c.numero;
        EXPECT_EQ(t.RzPanel_Cancelado->isVisible(), c.cancelado) << c.numero;
        EXPECT_EQ(t.Label_X->x(), c.marcador) << c.numero;
        EXPECT_EQ(t.gruposLiberados(), c.grupos) << c.numero;
    }
    // FOB: the second bill of the number
    digita(t.Edit_Conhecimento, QStringLiteral("123"));
    t.ClientDataSet_Ctrc->next();
    EXPECT_EQ(t.Label_X->x(), 135);

    // the delivery date in day, month and year, and its entry in the observations
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DataDeEntrega=:E, DataLactoDataDeEntrega=:L WHERE Controle='000000000013'"),
             {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 14), QTime(0, 0)), data::FieldType::DateTime},
              data::Param{QStringLiteral("L"), QDateTime(QDate(2026, 12, 15), QTime(8, 30, 5)), data::FieldType::DateTime}});
    digita(t.Edit_Conhecimento, QStringLiteral("124"));
    EXPECT_EQ(t.Label_Dia->text() + u'|' + t.Label_Mes->text() + u'|' + t.Label_Ano->text(), "14|12|2026");
    EXPECT_TRUE(t.Memo_CtrcObs->toPlainText().endsWith(QString::fromUtf8("\nLançamento da Data de Entrega em 15/12/2026 08:30:05")));
}

TEST_F(TelasPorNumero, keysChooseGroupsAndRememberThePreviousOne)
{
    auto *t = new TForm_ConsultaCtrcVantorel(licenca);
    QPointer<QWidget> vivo(t);
    t->show();
    QApplication::setActiveWindow(t);
    EXPECT_EQ(t->grupoAtivo(), GrupoConhecimento);
    tecla(t->Edit_Conhecimento, Qt::Key_F5);
    EXPECT_EQ(t->grupoAtivo(), GrupoControle);
    EXPECT_EQ(TForm_CtrcPorNumero::GrupoAnterior(QStringLiteral("TForm_ConsultaCtrcVantorel")), GrupoConhecimento);
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Consulta de Conhecimento por Número de Controle"));
    EXPECT_TRUE(t->Panel_PesquisaControle->isVisible());
    EXPECT_FALSE(t->Panel_PesquisaConhecimento->isVisible());
    tecla(t->Edit_Controle, Qt::Key_F7);
    EXPECT_EQ(t->grupoAtivo(), GrupoDestinatario);
    // the print group is not offered yet: F8 changes nothing but the previous group
    tecla(t->Edit_Destinatario, Qt::Key_F8);
    EXPECT_EQ(t->grupoAtivo(), GrupoDestinatario);
    EXPECT_EQ(TForm_CtrcPorNumero::GrupoAnterior(QStringLiteral("TForm_ConsultaCtrcVantorel")), GrupoDestinatario);
    // a click on a group header remembers too, for every screen of the class
    t->botoesDosGrupos[GrupoNotaFiscal]->click();
    EXPECT_EQ(t->grupoAtivo(), GrupoNotaFiscal);
    TForm_ConsultaCtrcVantorel outra(licenca);
    EXPECT_EQ(TForm_CtrcPorNumero::GrupoAnterior(QStringLiteral("TForm_ConsultaCtrcVantorel")), GrupoDestinatario);
    tecla(t->Edit_NotaFiscal, Qt::Key_Escape);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vivo.isNull());
}

} // namespace
