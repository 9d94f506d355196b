// The representatives' register offscreen over the in-process server, on each engine: a
// representative chosen through the client look-up is its own first firm, listed once however
// many firms it has; the name search in lower case; firms added with the session's branch and
// printed with the printing user's Sigla or "*"; DeletaRepresentante taking every row away; and
// the rows the server refuses (a cancelled look-up, a write through another provider).
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/representatives/CadastroDeRepresentantes.h"
#include "sales/representatives/Consultas.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <gtest/gtest.h>

using namespace cv;

namespace {

QString rr(const char *t) { return QString::fromUtf8(t); }

// The fixture's parties: a representative, two branches of one shipper and a third firm.
struct ParteRep { const char *cnpj, *fantasia, *razao; };
// The look-up is searched by fantasia and checked by CNPJ, so both must differ from one party to
// the next.
constexpr ParteRep kRepresentante{"47.291.836/0001-56", "REPRESENTA SUL", "REPRESENTACOES SUL LTDA"};
constexpr ParteRep kMatriz{"58.301.947/0001-12", "METAIS MATRIZ", "METAIS DO VALE LTDA"};
constexpr ParteRep kOutra{"69.412.058/0001-49", "PAPEIS NORTE", "PAPEIS DO NORTE SA"};
constexpr ParteRep kSegundoRepresentante{"70.523.169/0001-01", "AGENTE LESTE", "AGENTE LESTE COMERCIAL"};

// Each test calls abreServidor, then abre, and then drives the screen's methods directly. Dialogs
// are answered by the modal runner from escolha and resposta, messages collect in mensagens and
// previewed prints in impressos. The tests compare those with what the database holds.
class CadastroDeRepresentantes : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
    }
    // Not part of SetUp, because each test chooses its session's branch. The shared config is
    // saved before it is changed, so that TearDown can put it back.
    void abreServidor(const char *filialDaSessao)
    {
        salvo = shell::Config();
        auto &c = shell::Config();
        c.Login = rr("MASTER");
        c.Filial = QLatin1String(filialDaSessao);
        c.Sigla = rr("SPO");
        // The branch is set twice: in the config, which the screen's side reads, and in the
        // server's user, which must be set before ServerFixture is built from these options. One
        // test later pulls the two apart.
        banco.opcoes.user.branch = QLatin1String(filialDaSessao);
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Comercial->setConnection(&f->socket(remote::identity::Comercial));
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        // Starts with no pairs, since several tests count the rows of the whole table.
        db->exec(rr("Delete from ClienteRepresentante"));
        for (const ParteRep &p : {kRepresentante, kMatriz, kOutra, kSegundoRepresentante})
            db->exec(rr("Insert into CLIENTE (Cnpj, Filial, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Cidade, Uf, Ativo) "
                        "values (:C, '01', :F, :R, 'RUA', 'DAS FLORES', '12', 'CAMPINAS', 'SP', 'SIM')"),
                     {data::Param{rr("C"), QLatin1String(p.cnpj)}, data::Param{rr("F"), QLatin1String(p.fantasia)},
                      data::Param{rr("R"), QLatin1String(p.razao)}});
        // two commercial telephones: the firm still prints once, with the first
        db->exec(rr("Insert into CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) values (:C, 'TELEFONE COMERCIAL', '(19) 3232-1000', 'CARLOS'), "
                    "(:C, 'TELEFONE COMERCIAL', '(19) 3232-2000', 'ANA')"),
                 {data::Param{rr("C"), QLatin1String(kMatriz.cnpj)}});
        // the look-up answers with the client the test chose, by its trade name
        modal = std::make_unique<ui::ScopedModalRunner>([this](QDialog &d) {
            // Accepts only if the search by trade name landed on the expected CNPJ; a different
            // hit is turned into a cancel. With escolha null the look-up falls through to
            // Rejected, which is how a test plays a user who cancels.
            if (auto *consulta = qobject_cast<shell::TForm_ClienteBasicoConsulta *>(&d); consulta && escolha) {
                consulta->MaskEdit_Pesquisar->setValue(QLatin1String(escolha->fantasia));
                consulta->Pesquisa();
                return consulta->CnpjEscolhido().trimmed() == QLatin1String(escolha->cnpj) ? int(QDialog::Accepted) : int(QDialog::Rejected);
            }
            if (auto *pergunta = qobject_cast<QInputDialog *>(&d); pergunta && !resposta.isEmpty()) {
                pergunta->setTextValue(resposta);
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
        // The hook captures this, so TearDown has to clear it before the fixture goes away.
        print::setPagePreviewHook([this](const print::PageDocument &doc) { impressos << doc; });
    }
    // The screen goes before the server it talks to, and the test's own connection is released
    // before the fixture that supplied it.
    void TearDown() override
    {
        print::setPagePreviewHook({});
        tela.reset();
        modal.reset();
        db = {};
        f.reset();
        // A null Login in salvo leaves the shared config alone, which covers a test that ended
        // before abreServidor had saved anything.
        if (!salvo.Login.isNull())
            shell::Config() = salvo;
    }
    // A second call replaces the screen with a fresh one over the same data. Deletion on close is
    // switched off because the unique_ptr owns the screen, and closing it would otherwise delete
    // it twice.
    sales::TForm_RepresentadesCadastro *abre()
    {
        tela = std::make_unique<sales::TForm_RepresentadesCadastro>(&f->broker(remote::identity::Comercial));
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        return tela.get();
    }
    // escolha is set only for the length of the call, so a look-up opened later without a choice
    // is cancelled instead of reusing this party.
    void novoRepresentante(const ParteRep &p)
    {
        escolha = &p;
        tela->Novo();
        tela->Confirmar();
        escolha = nullptr;
    }
    // Unlike a new representative, a firm needs no Confirmar: the tests find its row in the
    // database right after this call.
    void novaRepresentada(const ParteRep &p)
    {
        escolha = &p;
        tela->NovaRepresentada();
        escolha = nullptr;
    }
    // Walks the whole dataset and leaves it on the first row, so a test that needs another current
    // row must locate it afterwards.
    QStringList coluna(data::ClientDataSet *ds, const char *nome)
    {
        QStringList r;
        for (ds->first(); !ds->eof(); ds->next())
            r << ds->fieldByName(QLatin1String(nome))->asString().trimmed();
        ds->first();
        return r;
    }
    // Asks the database directly, past the screen and its datasets, so it shows what was really
    // stored.
    QString v(const QString &sql) { return db->scalar(sql).toString().trimmed(); }
    // What the user was told, but the look-up's own word on the text it opened with (the
    // representative's CNPJ searched as a trade name finds nothing).
    QStringList avisos() const
    {
        QStringList r = mensagens.texts();
        r.removeAll(rr("Cliente não Encontrado"));
        return r;
    }

    shell::TConfig salvo;
    test::BancoDoTeste banco{"cvrepr_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<ui::ScopedModalRunner> modal;
    const ParteRep *escolha = nullptr;
    QString resposta;
    QList<print::PageDocument> impressos;
    std::unique_ptr<sales::TForm_RepresentadesCadastro> tela;
};

TEST_F(CadastroDeRepresentantes, aRepresentativeIsItsOwnFirstFirmAndListedOnceWithItsFirmsMarkedInThePrint)
{
    abreServidor("01");
    abre();
    EXPECT_EQ(tela->Label_Quantidade->text(), rr("0"));
    novoRepresentante(kRepresentante);
    ASSERT_EQ(avisos(), QStringList{});
    // its own row, with no branch
    EXPECT_EQ(v(rr("Select CnpjRepresentado || '|' || Coalesce(FilialDestino, '') from ClienteRepresentante")),
              QLatin1String(kRepresentante.cnpj) + rr("|"));
    novaRepresentada(kMatriz);
    novaRepresentada(kOutra);
    ASSERT_EQ(avisos(), QStringList{});
    // Two and not three: the representative's own row has no branch, so only the added firms carry
    // the session's.
    EXPECT_EQ(v(rr("Select Count(*) from ClienteRepresentante where FilialDestino='01'")), rr("2"));

    tela->Todos();
    EXPECT_EQ(coluna(tela->ClientDataSet_Representante, "CnpjRepresentante"), QStringList{QLatin1String(kRepresentante.cnpj)});
    EXPECT_EQ(tela->Label_Quantidade->text(), rr("1"));
    EXPECT_EQ(tela->Label_NomeDoRepresentante->text(), QLatin1String(kRepresentante.razao));
    // Sorted because the order of the firms is not under test; the expected list is written in
    // ascending CNPJ order.
    QStringList firmas = coluna(tela->ClientDataSet_Representado, "CnpjRepresentado");
    firmas.sort();
    EXPECT_EQ(firmas, (QStringList{QLatin1String(kRepresentante.cnpj), QLatin1String(kMatriz.cnpj), QLatin1String(kOutra.cnpj)}));

    tela->Impressao();
    ASSERT_EQ(impressos.size(), 1);
    ASSERT_EQ(impressos[0].pages.size(), 1);
    const QStringList textos = impressos[0].pages[0].texts();
    EXPECT_TRUE(textos.contains(rr("Relatório de Representantes/Representadas")));
    EXPECT_EQ(textos.count(QLatin1String(kRepresentante.razao)), 2);   // the group's head and its own row
    // Three rows are printed: the representative's own, without a branch, shows "*", and the two
    // firms show the user's Sigla.
    EXPECT_EQ(textos.count(rr("*")), 1);
    EXPECT_EQ(textos.count(rr("SPO")), 2);
    EXPECT_TRUE(textos.contains(rr("RUA DAS FLORES 12")));
    EXPECT_TRUE(textos.contains(rr("CAMPINAS SP")));
    EXPECT_EQ(textos.count(QLatin1String(kMatriz.razao)), 1);
    EXPECT_TRUE(textos.contains(rr("(19) 3232-1000")));
    EXPECT_FALSE(textos.contains(rr("(19) 3232-2000")));
}

TEST_F(CadastroDeRepresentantes, theSearchTakesLowerCaseAndAnEmptyListPrintsNothing)
{
    abreServidor("01");
    abre();
    novoRepresentante(kRepresentante);
    novoRepresentante(kSegundoRepresentante);
    abre();
    resposta = rr("represent");
    // LocalizarClick asks for the text in an input dialog, which the runner answers with resposta;
    // Localizar further down takes the text directly. "represent" has to find "REPRESENTACOES SUL
    // LTDA" and leave "AGENTE LESTE COMERCIAL" out.
    tela->LocalizarClick();
    EXPECT_EQ(coluna(tela->ClientDataSet_Representante, "RazaoSocial"), QStringList{QLatin1String(kRepresentante.razao)});
    EXPECT_EQ(avisos(), QStringList{});

    tela->Localizar(rr("zzz"));
    EXPECT_EQ(mensagens.texts(), QStringList{rr(sales::MsgRepresentanteNaoCadastrado)});
    // The failed search left the list empty, so this print must stop at a message and send no page
    // to the preview.
    tela->Impressao();
    EXPECT_EQ(mensagens.texts().last(), rr(sales::MsgNadaParaImprimir));
    EXPECT_TRUE(impressos.isEmpty());

    // every representative, by name, each on its own group
    tela->ImprimirTudo();
    ASSERT_EQ(impressos.size(), 1);
    const QStringList textos = impressos[0].pages[0].texts();
    // The representatives were added in the opposite order, so AGENTE ahead of REPRESENTACOES
    // shows that the name decides and not the insertion.
    EXPECT_LT(textos.indexOf(QLatin1String(kSegundoRepresentante.razao)), textos.indexOf(QLatin1String(kRepresentante.razao)));
    EXPECT_EQ(textos.count(rr("*")), 2);
}

TEST_F(CadastroDeRepresentantes, aFirmKeepsTheBranchThatAddedItWhileThePrintShowsThePrintingUsersSigla)
{
    abreServidor("02");
    abre();
    novoRepresentante(kRepresentante);
    // the screen says "01": the server writes the session's branch
    shell::Config().Filial = rr("01");
    novaRepresentada(kMatriz);
    ASSERT_EQ(avisos(), QStringList{});
    // Config said "01" when the firm was added, so "02" can only come from the branch the server's
    // session was opened with.
    EXPECT_EQ(v(rr("Select FilialDestino from ClienteRepresentante where CnpjRepresentado='") + QLatin1String(kMatriz.cnpj) + u'\''),
              rr("02"));
    // Changed after the firm was stored: the print has to follow the user's current Sigla, and the
    // stored "02" must not appear on the page.
    shell::Config().Sigla = rr("CPS");
    tela->Impressao();
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos[0].pages[0].texts().count(rr("CPS")), 1);
    EXPECT_EQ(impressos[0].pages[0].texts().count(rr("02")), 0);
}

// One firm belongs to both representatives, so a deletion by firm instead of by representative
// would show up in the rows left over.
TEST_F(CadastroDeRepresentantes, deletingARepresentativeTakesEveryRowAndOnlyThenLeavesTheScreen)
{
    abreServidor("01");
    abre();
    novoRepresentante(kRepresentante);
    novaRepresentada(kMatriz);
    novaRepresentada(kOutra);
    novoRepresentante(kSegundoRepresentante);
    novaRepresentada(kMatriz);
    tela->Todos();
    // Deletar works on the current row, so the cursor is placed on the representative with three
    // rows first. The answer to its question is prepared before the call, since the question comes
    // up inside it.
    ASSERT_TRUE(tela->ClientDataSet_Representante->locate(rr("CnpjRepresentante"), QLatin1String(kRepresentante.cnpj)));
    mensagens.answerYes();
    tela->Deletar();
    EXPECT_EQ(mensagens.texts().last(), rr("Deseja Excluir o Representante ") + QLatin1String(kRepresentante.razao) + rr(" ?"));
    EXPECT_EQ(v(rr("Select Count(*) from ClienteRepresentante where CnpjRepresentante='") + QLatin1String(kRepresentante.cnpj) + u'\''), rr("0"));
    EXPECT_EQ(v(rr("Select Count(*) from ClienteRepresentante")), rr("2"));   // the other one's
    EXPECT_EQ(coluna(tela->ClientDataSet_Representante, "CnpjRepresentante"), QStringList{QLatin1String(kSegundoRepresentante.cnpj)});
    // No change may stay pending in the dataset, or a later save would try to delete the same
    // representative again.
    EXPECT_EQ(tela->ClientDataSet_Representante->changeCount(), 0);

    // gone already on the server: the method answers false and the row stays on the screen
    db->exec(rr("Delete from ClienteRepresentante"));
    mensagens.answerYes();
    // Earlier messages stay in the sink, so the test compares counts: one more means the question
    // was asked and no error followed.
    const int antes = mensagens.texts().size();
    tela->Deletar();
    EXPECT_EQ(mensagens.texts().size(), antes + 1);   // the question alone
    EXPECT_EQ(tela->ClientDataSet_Representante->recordCount(), 1);
    EXPECT_FALSE(f->broker(remote::identity::Comercial).appServer().call(rr("DeletaRepresentante"), {QString::fromLatin1(kRepresentante.cnpj)}).toBool());
}

TEST_F(CadastroDeRepresentantes, theServerRefusesAPairWithoutItsFirmAndWritesThroughAnyOtherProvider)
{
    abreServidor("01");
    abre();
    novoRepresentante(kRepresentante);
    // a cancelled look-up: the screen sends the row as it is and the server says why not
    tela->NovaRepresentada();
    EXPECT_EQ(v(rr("Select Count(*) from ClienteRepresentante")), rr("1"));
    // The list must hold exactly this one message. cancelUpdates below then drops what the refused
    // row left in the dataset, so the next case starts without it.
    EXPECT_EQ(avisos(), QStringList{rr("Informe o Cnpj da Representada")});
    // a new representative with no client chosen
    tela->ClientDataSet_Representado->cancelUpdates();
    tela->Novo();
    tela->Confirmar();
    EXPECT_EQ(v(rr("Select Count(*) from ClienteRepresentante")), rr("1"));
    EXPECT_EQ(avisos().last(), rr("Informe o Cnpj do Representante"));
    // client SQL and the generic provider never write the pairs
    remote::ConnectionBroker &comercial = f->broker(remote::identity::Comercial);
    // Reading through the generic provider works, and the pair appended is complete, with both
    // CNPJs known. The refusal therefore comes from the provider used and not from a missing
    // value.
    data::ClientDataSet geral;
    geral.setRemoteServer(&comercial);
    geral.setProviderName(rr("DataSetProvider_Geral"));
    geral.setCommandText(rr("Select * from ClienteRepresentante"));
    geral.open();
    geral.append();
    geral.fieldByName(rr("CnpjRepresentante"))->setValue(QLatin1String(kRepresentante.cnpj));
    geral.fieldByName(rr("CnpjRepresentado"))->setValue(QLatin1String(kOutra.cnpj));
    geral.post();
    // applyUpdates returns the number of rows that failed, so a result above zero is the refusal;
    // the count after it confirms that nothing was written.
    EXPECT_GT(geral.applyUpdates(-1), 0);
    EXPECT_EQ(v(rr("Select Count(*) from ClienteRepresentante")), rr("1"));
}

} // namespace
