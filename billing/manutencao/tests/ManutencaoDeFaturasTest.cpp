// The maintenance, query and receipt screens offscreen against the in-process server on SQLite
// or PostgreSQL: the shared look-up on each of them, the history lines, the receipt through
// BaixaFatura and the notary notice. With CARROVELOX_CAPTURAS set, each screen with its invoice
// loaded is saved there as a picture.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "billing/tests/LayoutsTrocados.h"
#include "billing/ImprimeFatura.h"
#include "billing/manutencao/BaixaDeFaturasNovo.h"
#include "billing/manutencao/ConsultaFaturas.h"
#include "billing/manutencao/ManutencoaDeFatura.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace cv;
using data::Param;
using data::Params;

namespace {

const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));
constexpr auto Cliente = "44.555.666/0001-77";

Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }
Param d(const char *n, const QDateTime &v) { return Param{QLatin1String(n), v, data::FieldType::DateTime}; }

class TelasDaFatura : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(Agora);
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.Cidade = QStringLiteral("SAO PAULO");
        c.RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        c.Site = QStringLiteral("www.demonstracao.com.br");
        c.Fone = QStringLiteral("(11) 3333-4444 RAMAL 1234567890");
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep) values "
                                "(:C, 'METALURGICA DO TESTE LTDA', 'RUA', 'DAS FORJAS', '77', 'MOOCA', 'SAO PAULO', 'SP', '03100-000')"),
                 {p("C", QLatin1String(Cliente))});
        for (const auto &[codigo, descricao] : {std::pair{"771", "BANCO DO TESTE - COBRANCA"}, std::pair{"772", "CARTEIRA DO TESTE"}})
            db->exec(QStringLiteral("Insert into CONTABANCARIA (CodigoDaConta, Tipo, Descricao, Banco, DigitoDoBanco, Agencia, DigitoDaAgencia, "
                                    "ContaCorrente, DigitoDaContaCorrente, Empresa, Filial) values (:C, 'BANCO', :D, '777', '7', '1234', '5', "
                                    "'98765', '4', '01', '01')"),
                     {p("C", QLatin1String(codigo)), p("D", QLatin1String(descricao))});
        // number 00000888 in two companies (two instalments in the first); 00000890 alone;
        // 00000889 cancelled, holding bill 00008881
        fatura("01", "00000888", "F01", {{"001/002", 100.0, "771"}, {"002/002", 150.0, "772"}});
        fatura("02", "00000888", "F02", {{"001/001", 300.0, "771"}});
        fatura("01", "00000890", "F01", {{"001/001", 0.0, "771"}});
        fatura("01", "00000889", "F01", {{"001/001", 80.0, "771"}}, "CANCELADA");
        db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set NossoNumero='12345678901' where Fatura='00000888' and Empresa='01' and "
                                "Ordem='001/002'"));
        conhecimento("000000008881", "00008881");
        conhecimento("000000008882", "00008882");
        db->exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) "
                                "values ('01', '000000008881', '01', '00000889', 'F01', 'CANCELADO')"));
    }
    void TearDown() override
    {
        delete tela.data();
        db = {};
        f.reset();
    }

    struct Dup { const char *ordem; double saldo; const char *portador; };
    void fatura(const char *empresa, const char *numero, const char *serie, QList<Dup> dups, const char *situacao = "ATIVA")
    {
        const Params k{p("E", QLatin1String(empresa)), p("F", QLatin1String(numero)), p("S", QLatin1String(serie))};
        double total = 0;
        for (const Dup &x : dups)
            total += x.saldo;
        db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, Desconto, "
                                "Refaturado, SituacaoImpressao, SituacaoDaFatura) values (:E, :F, :S, :C, :D, :D, :V, 0, 0, 'FATURA IMPRESSA', :Sit)"),
                 k + Params{p("C", QLatin1String(Cliente)), d("D", Agora.addDays(-20)), p("V", total), p("Sit", QLatin1String(situacao))});
        int n = 0;
        for (const Dup &x : dups) {
            ++n;
            db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, ValorDaDuplicata, "
                                    "Saldo, Desconto, Acrescimo, ValorJurosAoDia, ValorDaMulta, ValorTaxaBancaria, Portador, SituacaoDaDuplicata) "
                                    "values (:E, :F, :S, :O, :V, :A, :A, 0, 0, 0.5, 2, 0, :P, 'ABERTA')"),
                     k + Params{p("O", QLatin1String(x.ordem)), d("V", Agora.addDays(-10 + 30 * n)), p("A", x.saldo),
                                p("P", QLatin1String(x.portador))});
            db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, "
                                    "CodigoDeLancamento, DataDoProcessamento, DataDoLancamento, Debito, Credito, Estornado) values (:E, :F, :S, "
                                    ":O, '001', '001', :D, :D, :A, 0, 'NAO')"),
                     k + Params{p("O", QLatin1String(x.ordem)), d("D", Agora.addDays(-20)), p("A", x.saldo)});
        }
    }
    void conhecimento(const char *controle, const char *numero)
    {
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, FreteTotal) "
                                "values ('01', :C, '01', '01', '02', 'UNI', :N, :E, :P, :P, :P, 'CIF', 80)"),
                 {p("C", QLatin1String(controle)), p("N", QLatin1String(numero)), d("E", Agora.addDays(-25)), p("P", QLatin1String(Cliente))});
    }

    template <class T> T *abre()
    {
        auto *t = new T(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
        tela = t;
        t->show();
        QCoreApplication::processEvents();
        return t;
    }
    billing::ConsultaDeFaturaBase *abreTela(int qual)
    {
        switch (qual) {
        case 0: return abre<billing::TForm_ManutencoaDeFatura>();
        case 1: return abre<billing::TForm_ConsultaFaturas>();
        default: return abre<billing::TForm_BaixaDeFaturasNovo>();
        }
    }
    void captura(QWidget *w, const char *nome)
    {
        const QString pasta = qEnvironmentVariable("CARROVELOX_CAPTURAS");
        if (!pasta.isEmpty())
            w->grab().save(QDir(pasta).filePath(QLatin1String(nome) + QStringLiteral(".png")));
    }
    QString texto(const QString &s, const Params &ps = {}) { return db->scalar(s, ps).toString().trimmed(); }

    test::BancoDoTeste banco{"cvmanfat_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    QPointer<QWidget> tela;
    ui::RecordingMessageSink sink;
};

TEST_F(TelasDaFatura, theLookUpOfEachScreenFindsByNumberAndCTeAndKeepsTheFirstBearer)
{
    const char *nomes[] = {"maintenance", "query", "receipt"};
    for (int qual = 0; qual < 3; ++qual) {
        SCOPED_TRACE(nomes[qual]);
        sink.clear();
        billing::ConsultaDeFaturaBase *t = abreTela(qual);
        const bool porDuplicata = qual == 1;

        // a number in two companies lists every row and loads nothing until one is chosen
        t->Edit_Fatura->setText(QStringLiteral("888"));
        t->Edit_FaturaExit();
        EXPECT_EQ(t->Edit_Fatura->text(), QStringLiteral("00000888"));
        EXPECT_EQ(t->ClientDataSet_ConsultaFatura->recordCount(), porDuplicata ? 3 : 2);
        EXPECT_FALSE(t->faturaCarregada());
        ASSERT_TRUE(t->ClientDataSet_ConsultaFatura->locate(QStringLiteral("Empresa"), QStringLiteral("02")));
        EXPECT_TRUE(t->CarregaFatura());
        EXPECT_EQ(t->daFatura("SerieDaFatura"), QStringLiteral("F02"));
        EXPECT_EQ(t->PageControl->currentWidget(), t->TabSheet_DadosFatura);

        // a single hit loads at once; after moving to the second instalment the bearer shown is still the first's
        t->ConsultaF2();
        t->ClientDataSet_ConsultaFatura->locate(QStringLiteral("Empresa"), QStringLiteral("01"));
        EXPECT_TRUE(t->CarregaFatura());
        EXPECT_EQ(t->Label_Portador->text(), QStringLiteral("BANCO DO TESTE - COBRANCA"));
        t->ClientDataSet_Duplicata->next();
        EXPECT_EQ(t->daDuplicata("Ordem"), QStringLiteral("002/002"));
        EXPECT_EQ(t->daDuplicata("Portador"), QStringLiteral("772"));
        EXPECT_EQ(t->doPortador("CodigoDaConta"), QStringLiteral("771"));
        EXPECT_EQ(t->Label_Portador->text(), QStringLiteral("BANCO DO TESTE - COBRANCA"));
        // the entries come with their description, by the provider's join
        EXPECT_EQ(t->ClientDataSet_DuplicataCC->fieldByName(QStringLiteral("Descricao"))->asString().trimmed().isEmpty(), false);
        if (qual == 0)
            captura(t, "manutencao-de-fatura");

        t->ConsultaF2();
        t->Edit_Fatura->setText(QStringLiteral("890"));
        t->Edit_FaturaExit();
        EXPECT_TRUE(t->faturaCarregada());
        EXPECT_EQ(t->daFatura("Fatura"), QStringLiteral("00000890"));

        // letters search nothing and say nothing
        t->ConsultaF2();
        sink.clear();
        t->ClientDataSet_ConsultaFatura->close();
        t->Edit_Fatura->setText(QStringLiteral("12A"));
        t->Edit_FaturaExit();
        EXPECT_EQ(t->Edit_Fatura->text(), QStringLiteral("12A"));
        EXPECT_FALSE(t->ClientDataSet_ConsultaFatura->active());
        EXPECT_TRUE(sink.texts().isEmpty());
        t->Edit_Fatura->setText(QStringLiteral("4711"));
        t->Edit_FaturaExit();
        EXPECT_EQ(sink.texts().value(0), qual == 2 ? QString::fromUtf8("Fatura não Encontrada") : QString::fromUtf8("Fatura não encontrada"));

        // a CT-e on a cancelled invoice's link loads that invoice; one not invoiced, one not registered
        sink.clear();
        t->ComboBox_Pesquisar->setCurrentText(QStringLiteral("CT-e"));
        t->Edit_CTe->setText(QStringLiteral("8881"));
        t->Edit_CTeExit();
        EXPECT_EQ(t->daFatura("Fatura"), QStringLiteral("00000889"));
        EXPECT_EQ(t->daFatura("SituacaoDaFatura"), QStringLiteral("CANCELADA"));
        t->Edit_CTe->setText(QStringLiteral("8882"));
        t->Edit_CTeExit();
        t->Edit_CTe->setText(QStringLiteral("8883"));
        t->Edit_CTeExit();
        t->Edit_CTe->setText(QStringLiteral("88X3"));
        t->Edit_CTeExit();
        EXPECT_EQ(sink.texts(), (QStringList{QString::fromUtf8("Conhecimento ainda não foi Faturado!"),
                                             QString::fromUtf8("Conhecimento não Cadastrado para esta Filial!")}));
        // the bank letter is refused while a remittance instruction is pending
        sink.clear();
        db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set IdentificacaoDaOcorrencia='01' where Fatura='00000888' and Empresa='02'"));
        t->Edit_Fatura->setText(QStringLiteral("00000888"));
        t->PesquisaPorFatura();
        t->ClientDataSet_ConsultaFatura->locate(QStringLiteral("Empresa"), QStringLiteral("02"));
        t->CartaDeInstrucao();
        EXPECT_TRUE(sink.texts().value(0).startsWith(QString::fromUtf8("A Fatura esta no momento com uma Instrução de Remessa..."))) << sink.texts().value(0).toStdString();
        db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set IdentificacaoDaOcorrencia=null"));
        delete tela.data();
    }
}

TEST_F(TelasDaFatura, theQueryListsInstalmentsAndFindsByNossoNumeroAcrossCompanies)
{
    auto *t = abre<billing::TForm_ConsultaFaturas>();
    fatura("01", "00000891", "F01", {{"001/002", 10.0, "771"}, {"002/002", 20.0, "771"}});
    t->Edit_Fatura->setText(QStringLiteral("891"));
    t->Edit_FaturaExit();
    EXPECT_EQ(t->ClientDataSet_ConsultaFatura->recordCount(), 2);
    EXPECT_FALSE(t->faturaCarregada());
    t->ClientDataSet_ConsultaFatura->last();
    EXPECT_TRUE(t->CarregaFatura());
    EXPECT_EQ(t->ClientDataSet_Duplicata->recordCount(), 2);

    t->ConsultaF2();
    t->ComboBox_Pesquisar->setCurrentText(QString::fromUtf8("Nosso Número"));
    t->Edit_NossoNumero->setText(QStringLiteral("12345678901"));
    t->PesquisaPorNossoNumero();
    EXPECT_EQ(t->ClientDataSet_ConsultaFatura->recordCount(), 3);   // both companies' rows of that number
    EXPECT_FALSE(t->faturaCarregada() && t->PageControl->currentWidget() == t->TabSheet_DadosFatura);
    sink.clear();
    t->Edit_NossoNumero->setText(QStringLiteral("999"));
    t->PesquisaPorNossoNumero();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não Existe Nenhuma Fatura com o Nosso Número igual a 999")});
    t->ClientDataSet_ConsultaFatura->first();
    t->CarregaFatura();
    captura(t, "consulta-de-faturas");
}

TEST_F(TelasDaFatura, theNotaryNoticeDrawsThePartsPositionsAndNeedsAnInvoice)
{
    auto *t = abre<billing::TForm_ConsultaFaturas>();
    billing::DadosDoAviso dados;
    EXPECT_FALSE(t->DadosDoAvisoDeCartorio(dados));
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Náo há Faturas para ser Impressa...")});

    t->Edit_Fatura->setText(QStringLiteral("00000888"));
    t->PesquisaPorFatura();
    t->ClientDataSet_ConsultaFatura->first();
    t->CarregaFatura();
    t->ClientDataSet_Duplicata->next();
    ASSERT_TRUE(t->DadosDoAvisoDeCartorio(dados));
    const print::PageDocument doc = billing::AvisoDeCartorio(dados);
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(doc.setup.title, QString::fromUtf8("Envio de Aviso de Cartório"));
    QStringList achados;
    for (const print::PageItem &i : doc.pages[0].items)
        if (i.kind == print::PageItem::Kind::Text)
            achados << QStringLiteral("%1,%2 %3").arg(qRound(i.rectMm.left())).arg(qRound(i.rectMm.top() / 4)).arg(i.text);
    // the instalment shown by the navigator, with the bearer of the first
    for (const char *esperado :
         {"3,2 SAO PAULO 19/12/2026", "3,8 À", "3,9 METALURGICA DO TESTE LTDA", "3,10 RUA DAS FORJAS 77", "3,11 MOOCA", "3,12 SAO PAULO-SP",
          "3,13 03100-000", "3,33 00000888", "36,33 07/02/2027", "94,33    150,00", "137,33 BANCO DO TESTE - COBRANCA",
          "3,48 ____________________________________________", "3,49 TRANSPORTES DEMONSTRACAO LTDA", "3,52 www.demonstracao.com.br",
          "3,53 Fone (11) 3333-4444 RAMAL"})
        EXPECT_TRUE(achados.contains(QString::fromUtf8(esperado))) << esperado << "\n" << achados.join(u'\n').toStdString();

    // a cancelled invoice asks first; No prints nothing
    db->exec(QStringLiteral("Update CONTARECEBER set SituacaoDaFatura='CANCELADA' where Fatura='00000888' and Empresa='01'"));
    t->CarregaFatura();
    sink.clear();
    sink.answerNo();
    EXPECT_FALSE(t->DadosDoAvisoDeCartorio(dados));
    EXPECT_TRUE(sink.texts().value(0).startsWith(QString::fromUtf8("Atenção...A Situacao atual da Fatura é CANCELADA\r")));
}

TEST_F(TelasDaFatura, historyLinesAreNumberedByTheServerAndSystemLinesStayAsTheyAre)
{
    auto *t = abre<billing::TForm_ManutencoaDeFatura>();
    auto *outra = new billing::TForm_ManutencoaDeFatura(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
    std::unique_ptr<QWidget> guarda(outra);
    for (billing::ConsultaDeFaturaBase *s : {static_cast<billing::ConsultaDeFaturaBase *>(t), static_cast<billing::ConsultaDeFaturaBase *>(outra)}) {
        s->Edit_Fatura->setText(QStringLiteral("00000890"));
        s->PesquisaPorFatura();
        ASSERT_TRUE(s->faturaCarregada());
    }
    auto linhas = [&] {
        QStringList l;
        for (const data::Row &r : db->query(QStringLiteral("Select Linha, Sistema, Observacao from ContaReceberHistorico where Fatura='00000890' "
                                                           "Order By Linha")).rows)
            l << r.value(0).toString().trimmed() + u'/' + r.value(1).toString().trimmed() + u'/' + r.value(2).toString().trimmed();
        return l.join(u' ');
    };
    // both screens propose 001; the server numbers them apart
    t->NovaObs();
    EXPECT_EQ(t->ClientDataSet_Historico->fieldByName(QStringLiteral("Linha"))->asString(), QStringLiteral("001"));
    EXPECT_TRUE(t->Button_SalvarObs->isEnabled());
    EXPECT_FALSE(t->Button_NovaObs->isEnabled());
    outra->NovaObs();
    t->ClientDataSet_Historico->fieldByName(QStringLiteral("Observacao"))->setValue(QStringLiteral("LIGAR PARA O FINANCEIRO"));
    outra->ClientDataSet_Historico->fieldByName(QStringLiteral("Observacao"))->setValue(QStringLiteral("CLIENTE PEDIU 2A VIA"));
    t->SalvarObs();
    outra->SalvarObs();
    EXPECT_EQ(linhas().toStdString(), "001/NAO/LIGAR PARA O FINANCEIRO 002/NAO/CLIENTE PEDIU 2A VIA");

    // after 099 comes 100; an empty line typed disappears on saving
    db->exec(QStringLiteral("Insert into ContaReceberHistorico (Empresa, Fatura, SerieDaFatura, Linha, Observacao, Sistema) values ('01', "
                            "'00000890', 'F01', '099', 'FATURA GERADA PELO USUARIO MASTER', 'SIM')"));
    t->CarregaFatura();
    t->NovaObs();
    EXPECT_EQ(t->ClientDataSet_Historico->fieldByName(QStringLiteral("Linha"))->asString(), QStringLiteral("100"));
    t->SalvarObs();
    EXPECT_EQ(t->ClientDataSet_Historico->recordCount(), 3);
    EXPECT_FALSE(t->Button_SalvarObs->isEnabled());
    t->NovaObs();
    t->ClientDataSet_Historico->fieldByName(QStringLiteral("Observacao"))->setValue(QStringLiteral("NOVA"));
    t->SalvarObs();
    EXPECT_EQ(linhas().split(u' ').last().left(8).toStdString(), "100/NAO/");

    // a system line can be neither edited nor deleted; a user line is deleted on Yes
    ASSERT_TRUE(t->ClientDataSet_Historico->locate(QStringLiteral("Linha"), QStringLiteral("099")));
    EXPECT_FALSE(t->Button_ApagarObs->isEnabled());
    EXPECT_TRUE(qobject_cast<data::DataSetModel *>(t->DBGrid_Historico->model())->readOnly());
    t->ApagarObs();
    ASSERT_TRUE(t->ClientDataSet_Historico->locate(QStringLiteral("Linha"), QStringLiteral("001")));
    EXPECT_TRUE(t->Button_ApagarObs->isEnabled());
    EXPECT_FALSE(qobject_cast<data::DataSetModel *>(t->DBGrid_Historico->model())->readOnly());
    sink.answerYes();
    t->ApagarObs();
    EXPECT_EQ(sink.texts().last(), QString::fromUtf8("Confirma a Exclusão desta linha de Observação?"));
    EXPECT_FALSE(linhas().contains(QStringLiteral("001/")));
    EXPECT_TRUE(linhas().contains(QStringLiteral("099/SIM/")));

    // the interest button refuses an invoice that is not active
    db->exec(QStringLiteral("Update CONTARECEBER set SituacaoDaFatura='BAIXADA' where Fatura='00000890'"));
    t->CarregaFatura();
    sink.clear();
    t->CalcularJuros();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Esta Fatura não esta mais ATIVA...")});
}

TEST_F(TelasDaFatura, theReceiptScreenChecksAsksAndReceivesThroughTheServer)
{
    auto *t = abre<billing::TForm_BaixaDeFaturasNovo>();
    EXPECT_EQ(t->DateTimePicker_DataDaBaixa->date(), QDate(2026, 12, 18));

    // a balance of 0 is refused before the amount is looked at
    t->Edit_Fatura->setText(QStringLiteral("00000890"));
    t->PesquisaPorFatura();
    ASSERT_TRUE(t->faturaCarregada());
    t->CurrencyEdit_Valor->setValue(0);
    EXPECT_FALSE(t->Baixar());
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Essa Fatura não pode ser Baixada.")});

    // moving to an instalment takes its balance; the next day is refused after both questions
    t->ConsultaF2();
    t->Edit_Fatura->setText(QStringLiteral("00000888"));
    t->PesquisaPorFatura();
    t->ClientDataSet_ConsultaFatura->locate(QStringLiteral("Empresa"), QStringLiteral("01"));
    t->CarregaFatura();
    EXPECT_DOUBLE_EQ(t->CurrencyEdit_Valor->value(), 100.0);
    t->ClientDataSet_Duplicata->next();
    EXPECT_DOUBLE_EQ(t->CurrencyEdit_Valor->value(), 150.0);
    t->ClientDataSet_Duplicata->first();
    t->CurrencyEdit_Valor->setValue(60.0);
    t->DateTimePicker_DataDaBaixa->setDate(QDate(2026, 12, 20));
    sink.clear();
    sink.answerYes();
    sink.answerNo();
    EXPECT_FALSE(t->Baixar());
    ASSERT_EQ(sink.texts().size(), 3);
    EXPECT_EQ(sink.texts()[0], QString::fromUtf8("Deseja Baixar essa Duplicata? \rRecebimento no portador 771-BANCO DO TESTE - COBRANCA"));
    EXPECT_EQ(sink.texts()[1], QString::fromUtf8("O Valor Pago é Menor do que o Saldo da Duplicata.\rDeseja Liquidar a Duplicata?"));
    EXPECT_EQ(sink.texts()[2], QString::fromUtf8("Erro. O Sistema não permite baixa com data posterior a data de hoje"));
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) from CONTARECEBERDUPLICATACC where Fatura='00000888'")), QStringLiteral("3"));

    // the server's date is accepted: No to liquidating keeps 40.00 open; the reload shows it
    t->DateTimePicker_DataDaBaixa->setDate(QDate(2026, 12, 19));
    t->Edit_ObsDoUsuario->setText(QStringLiteral("PAGO EM DINHEIRO"));
    sink.answerYes();
    sink.answerNo();
    EXPECT_TRUE(t->Baixar());
    EXPECT_DOUBLE_EQ(t->valorDaDuplicata("Saldo"), 40.0);
    EXPECT_EQ(t->daDuplicata("SituacaoDaDuplicata"), QStringLiteral("ABERTA"));
    EXPECT_EQ(t->ClientDataSet_DuplicataCC->recordCount(), 2);
    EXPECT_DOUBLE_EQ(t->CurrencyEdit_Valor->value(), 0.0);

    // "Receber em Outro Portador" sends the first three characters of the item chosen
    t->CheckBox_Portador->setChecked(true);
    EXPECT_TRUE(t->ComboBox_Portador->isEnabled());
    t->ComboBox_Portador->setCurrentIndex(t->ComboBox_Portador->findText(QStringLiteral("772-CARTEIRA DO TESTE")));
    ASSERT_GE(t->ComboBox_Portador->currentIndex(), 0);
    t->CurrencyEdit_Valor->setValue(40.0);
    sink.clear();
    sink.answerYes();
    EXPECT_TRUE(t->Baixar());
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Deseja Baixar essa Duplicata? \rRecebimento no portador 772-CARTEIRA DO TESTE"));
    EXPECT_EQ(texto(QStringLiteral("Select Portador from CONTARECEBERDUPLICATA where Fatura='00000888' and Empresa='01' and Ordem='001/002'")),
              QStringLiteral("772"));
    EXPECT_EQ(t->daDuplicata("SituacaoDaDuplicata"), QStringLiteral("LIQUIDADA"));
    // a settled instalment is refused at once
    sink.clear();
    EXPECT_FALSE(t->Baixar());
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Essa Duplicata já foi Liquidada")});
    t->ClientDataSet_Duplicata->next();
    captura(t, "recebimento-de-faturas");
}

// A stand-in for the customer-service screen, with the controls the link drives.
class SacDeTeste : public QWidget {
public:
    SacDeTeste()
    {
        auto *opcao = new QCheckBox(this);
        opcao->setObjectName(QStringLiteral("RzRadioButton_Controle"));
        dados = new QLineEdit(this);
        dados->setObjectName(QStringLiteral("RzMaskEdit_Dados"));
        auto *enviar = new QPushButton(this);
        enviar->setObjectName(QStringLiteral("RzBitBtn_Enviar"));
        connect(enviar, &QPushButton::clicked, this, [this, opcao] { enviados << (opcao->isChecked() ? QStringLiteral("Controle ") : QString()) + dados->text(); });
    }
    QLineEdit *dados;
    static inline QStringList enviados;
};

TEST_F(TelasDaFatura, clientSearchTabReloadsTheToolbarKeysAndTheCustomerServiceLink)
{
    auto *t = abre<billing::TForm_ManutencoaDeFatura>();
    // by client from a date: nothing is loaded by itself
    t->ComboBox_Pesquisar->setCurrentText(QStringLiteral("Cliente"));
    t->Edit_Cliente->setText(QLatin1String(Cliente));
    t->DateTimePicker_Data->setDate(QDate(2026, 11, 29));
    t->PesquisaPorCliente();
    EXPECT_EQ(t->ClientDataSet_ConsultaFatura->recordCount(), 4);
    EXPECT_FALSE(t->faturaCarregada());
    t->DateTimePicker_Data->setDate(QDate(2026, 12, 1));
    t->PesquisaPorCliente();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há Movimento para este Cliente neste Período")});
    t->DateTimePicker_Data->setDate(QDate(2026, 11, 1));
    t->PesquisaPorCliente();

    // the toolbar's F10 and F11 move the result as the keys do
    t->ClientDataSet_ConsultaFatura->first();
    t->BitBtn_Proximo->click();
    EXPECT_EQ(t->ClientDataSet_ConsultaFatura->recNo(), 2);
    t->BitBtn_Anterior->click();
    EXPECT_EQ(t->ClientDataSet_ConsultaFatura->recNo(), 1);

    // a tab the user picks shows the invoice as stored now
    ASSERT_TRUE(t->ClientDataSet_ConsultaFatura->locate(QStringLiteral("Fatura"), QStringLiteral("00000890")));
    t->PageControl->setCurrentWidget(t->TabSheet_DadosFatura);
    EXPECT_EQ(t->daFatura("Fatura"), QStringLiteral("00000890"));
    db->exec(QStringLiteral("Insert into ContaReceberHistorico (Empresa, Fatura, SerieDaFatura, Linha, Observacao, Sistema) values ('01', "
                            "'00000890', 'F01', '001', 'FATURA GERADA PELO USUARIO MASTER', 'SIM')"));
    EXPECT_EQ(t->ClientDataSet_Historico->recordCount(), 0);
    t->PageControl->setCurrentWidget(t->TabSheet_Conhecimentos);
    EXPECT_EQ(t->ClientDataSet_Historico->recordCount(), 1);
    // the screen's own tab changes load nothing
    db->exec(QStringLiteral("Delete from ContaReceberHistorico where Fatura='00000890'"));
    t->ConsultaF2();
    EXPECT_EQ(t->ClientDataSet_Historico->recordCount(), 1);

    // a bill's double click shows it on the customer-service screen by its control
    db->exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) "
                            "values ('01', '000000008882', '01', '00000890', 'F01', 'FATURADO')"));
    t->PageControl->setCurrentWidget(t->TabSheet_Conhecimentos);
    ASSERT_EQ(t->ClientDataSet_Conhecimento->recordCount(), 1);
    EXPECT_EQ(t->ClientDataSet_Conhecimento->fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed(), QStringLiteral("00008882"));
    ui::registerScreen(QStringLiteral("TForm_SAC"), [] { return new SacDeTeste; });
    SacDeTeste::enviados.clear();
    t->AbreConhecimentoNoSAC();
    t->AbreConhecimentoNoSAC();
    EXPECT_EQ(SacDeTeste::enviados, (QStringList{QStringLiteral("Controle 000000008882"), QStringLiteral("Controle 000000008882")}));
    int abertas = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (ui::screenIsA(w, QStringLiteral("TForm_SAC"))) {
            ++abertas;
            w->deleteLater();
        }
    EXPECT_EQ(abertas, 1);   // the open one is brought to the front, not opened again
}

TEST_F(TelasDaFatura, theDemosInvoiceIsFoundAndReceivedOutOfTheBox)
{
    // the demo invoice is issued on the day the demo was seeded: received that day, as out of the box
    f->setClock(QDateTime(QDate::currentDate(), QTime(10, 30)));
    const QString fatura = texto(QStringLiteral("Select Min(Fatura) from CONTARECEBER where Empresa='01' and SerieDaFatura='F01' and "
                                                "SituacaoDaFatura='ATIVA' and Cnpj<>:C"),
                                 {p("C", QLatin1String(Cliente))});
    ASSERT_FALSE(fatura.isEmpty()) << "the demo holds no invoice";
    auto *t = abre<billing::TForm_BaixaDeFaturasNovo>();
    t->Edit_Fatura->setText(QString::number(fatura.toInt()));
    t->Edit_FaturaExit();
    ASSERT_TRUE(t->faturaCarregada());
    const double saldo = t->valorDaDuplicata("Saldo");
    EXPECT_GT(saldo, 0);
    EXPECT_DOUBLE_EQ(t->CurrencyEdit_Valor->value(), saldo);
    sink.answerYes();
    EXPECT_TRUE(t->Baixar());
    EXPECT_EQ(t->daDuplicata("SituacaoDaDuplicata"), QStringLiteral("LIQUIDADA"));
    EXPECT_EQ(t->daFatura("SituacaoDaFatura"), QStringLiteral("BAIXADA"));
}

TEST_F(TelasDaFatura, theInterestScreenIsFilledFromTheCurrentInstalmentAndClosedWithTheMaintenance)
{
    // a stand-in for the interest screen: the fill's properties only
    ui::registerScreen(QString::fromLatin1(billing::TelaDeCalculoDeJuros), [] {
        auto *w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setProperty("DataDoCalculo", QDate(2026, 12, 19));
        w->setProperty("Despesas", -3.0);
        return w;
    });
    shell::Config().NomeFantasia = QStringLiteral("VRK TRANSPORTES");
    auto *t = abre<billing::TForm_ManutencoaDeFatura>();
    ASSERT_NE(t->TabSheet_PreFatura, nullptr);
    EXPECT_EQ(t->PageControl->tabText(t->PageControl->indexOf(t->TabSheet_PreFatura)), QString::fromUtf8("Transformar Pré-Fatura em Fatura"));
    t->Edit_Fatura->setText(QStringLiteral("00000888"));
    t->PesquisaPorFatura();
    t->ClientDataSet_ConsultaFatura->locate(QStringLiteral("Empresa"), QStringLiteral("01"));
    t->CarregaFatura();
    t->CalcularJuros();
    QPointer<QWidget> juros;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (ui::screenIsA(w, QString::fromLatin1(billing::TelaDeCalculoDeJuros)))
            juros = w;
    ASSERT_TRUE(juros);
    // first instalment: due 08/01/2027, after the date asked: no days, the date moves, the fine counts
    EXPECT_EQ(juros->property("DataDoCalculo").toDate(), QDate(2027, 1, 8));
    EXPECT_EQ(juros->property("DiasDeAtraso").toString(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(juros->property("Despesas").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(juros->property("JurosMaisDespesas").toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(juros->property("ValorAPagar").toDouble(), 102.0);
    // the second, due 07/02/2027 at 10:30, asked for 17/02/2027: 9.5625 days at 0.50, four decimals
    t->ClientDataSet_Duplicata->next();
    juros->setProperty("DataDoCalculo", QDate(2027, 2, 17));
    const billing::juros::CalculoDosJuros c = t->PreencheCalculoDeJuros();
    EXPECT_DOUBLE_EQ(c.dias, 9.5625);
    EXPECT_EQ(juros->property("DiasDeAtraso").toString(), QStringLiteral("9,5625"));
    EXPECT_DOUBLE_EQ(juros->property("Juros").toDouble(), 4.7812);
    EXPECT_DOUBLE_EQ(juros->property("ValorAPagar").toDouble(), 156.7812);
    t->BitBtn_Fechar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(juros);
    EXPECT_FALSE(tela);
}

TEST_F(TelasDaFatura, theCopyAndTheBankLetterGoToTheDispatcherWithTheLoadedInvoice)
{
    billing::DefineBrokerDaFatura(&f->broker(remote::identity::Faturamento));
    QStringList impressas;
    // the real layouts come back when the test ends: these capture its locals
    test::LayoutsTrocados layouts;
    for (const char *codigo : {"0000", "0012"})
        layouts.troca(QLatin1String(codigo), [&impressas, codigo](const billing::DadosDaFatura &dados, const billing::PedidoDaFatura &p) {
            impressas << QStringLiteral("%1 %2/%3/%4 %5").arg(QLatin1String(codigo), dados.fatura.texto(QStringLiteral("Empresa")).trimmed(),
                                                             dados.fatura.texto(QStringLiteral("Fatura")).trimmed(),
                                                             dados.fatura.texto(QStringLiteral("SerieDaFatura")).trimmed(),
                                                             QLatin1String(p.Visualizar && !p.ExportarPdf && !p.PastaPorFatura ? "preview" : "?"));
            return billing::ResultadoDaFatura{billing::ResultadoDaFatura::Situacao::Visualizada, {}, {}};
        });
    for (int qual = 0; qual < 3; ++qual) {
        SCOPED_TRACE(qual);
        impressas.clear();
        sink.clear();
        billing::ConsultaDeFaturaBase *t = abreTela(qual);
        // nothing found yet: nothing to print
        t->CopiaDeFatura();
        t->CartaDeInstrucao();
        EXPECT_EQ(sink.texts(), QStringList(2, QString::fromUtf8("Náo há Faturas para ser Impressa...")));
        // from the result grid, the copy loads the row first
        t->Edit_Fatura->setText(QStringLiteral("00000888"));
        t->PesquisaPorFatura();
        t->ClientDataSet_ConsultaFatura->locate(QStringLiteral("Empresa"), QStringLiteral("02"));
        t->CopiaDeFatura();
        t->CartaDeInstrucao();
        EXPECT_EQ(impressas, (QStringList{QStringLiteral("0000 02/00000888/F02 preview"), QStringLiteral("0012 02/00000888/F02 preview")}));
        delete tela.data();
    }
    billing::LiberaForm_Fat();
    billing::DefineBrokerDaFatura(nullptr);
}

} // namespace
