// The five bank code registers against the test server, on SQLite or the test command's
// PostgreSQL: their declarations as the screens show them (captions, providers, texts, the
// served description widths), the bank padded to three digits on leaving its edit, the bank
// remembered by the occurrence registers only, a duplicate code refused through the reconcile
// dialog, delete with No and Yes, sorting by a column title, the menu right the providers ask
// for, and the demo's rows.
#include "collection/screens/CadastrosDoBanco.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Erro.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/RecusaDaGravacao.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace cv;
using collection::screens::TForm_CadastroDoBanco;

namespace {

QString u8(const char *s) { return QString::fromUtf8(s); }

class CadastrosDoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        ui::screenHooks().showWait = [this](const QString &texto) { esperas << texto; };
    }
    void TearDown() override
    {
        ui::screenHooks().showWait = {};
        telas.clear();
        db = {};
        f.reset();
    }
    void inicia(const char *login = "MASTER", const char *nivel = "9")
    {
        banco.opcoes.user = appserver::UserIdentity{QLatin1String(login), QLatin1String(nivel), QStringLiteral("01")};
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
    }
    remote::ConnectionBroker &financeiro() { return f->broker(remote::identity::Faturamento); }
    QString texto(const QString &sql) { return db->scalar(sql).toString().trimmed(); }

    // The register of `classe` on the test server, shown and with its rows read.
    TForm_CadastroDoBanco *abre(const char *classe)
    {
        const collection::CadastroDoBanco *c = collection::cadastroDoBanco(QLatin1String(classe));
        EXPECT_NE(c, nullptr) << classe;
        if (!c)
            return nullptr;
        auto *tela = new TForm_CadastroDoBanco(*c, &financeiro());
        telas.emplace_back(tela);
        tela->show();
        tela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(tela));
        for (int i = 0; i < 200 && !tela->dataSet()->active(); ++i)
            QTest::qWait(5);
        EXPECT_TRUE(tela->dataSet()->active()) << classe;
        return tela;
    }
    static QLineEdit *edit(TForm_CadastroDoBanco *tela, const char *campo)
    {
        return qobject_cast<QLineEdit *>(tela->control(QLatin1String(campo)));
    }
    // Types `texto` into the field's edit and leaves it with the Tab key.
    static void digita(TForm_CadastroDoBanco *tela, const char *campo, const QString &texto)
    {
        QLineEdit *e = edit(tela, campo);
        ASSERT_NE(e, nullptr) << campo;
        e->setFocus();
        ASSERT_TRUE(e->hasFocus()) << campo;
        e->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_FALSE(e->hasFocus()) << campo;
    }

    test::BancoDoTeste banco{"cvcadbco_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    QStringList esperas;
    std::vector<std::unique_ptr<TForm_CadastroDoBanco>> telas;
};

struct Declaracao {
    const char *classe, *objectName, *titulo, *tabela, *dataSet, *provider, *espera, *pergunta;
    int largura;
    bool maiusculas;   // bank and code typed in upper case
};

TEST_F(CadastrosDoBanco, CadaCadastroComoAsTelasODeclaram)
{
    const Declaracao declaracoes[] = {
        {"TForm_BancoCarteira", "Form_BancoCarteira", "Cadastro de Carteira", "BANCOCARTEIRA", "ClientDataSet_Carteira",
         "DataSetProvider_Carteira", "Aguarde! Pesquisando Carteira", "Deseja excluir esta Carteira ?", 60, false},
        {"TForm_BancoEspecie", "Form_BancoEspecie", "Cadastro de Espécie de Documento", "BANCOESPECIE", "ClientDataSet_Especie",
         "DataSetProvider_Especie", "Aguarde! Pesquisando Especie", "Deseja excluir esta Espécie ?", 60, false},
        {"TForm_BancoInstrucao", "Form_BancoInstrucao", "Cadastro de Instrução Codificada", "BANCOINSTRUCAO", "ClientDataSet_Instrucao",
         "DataSetProvider_Instrucao", "Aguarde! Pesquisando Instrucao", "Deseja excluir esta Instrucao ?", 100, false},
        {"TForm_BancoOcorrenciaRemessa", "Form_BancoOcorrenciaRemessa", "Cadastro de Ocorrência na Remessa", "BANCOOCORRENCIAREMESSA",
         "ClientDataSet_OcorrenciaRemessa", "DataSetProvider_OcorrenciaRemessa", "Aguarde! Pesquisando Ocorrência",
         "Deseja excluir esta Ocorrência ?", 100, true},
        {"TForm_BancoOcorrenciaRetorno", "Form_BancoOcorrenciaRetorno", "Cadastro de Ocorrência Retorno", "BANCOOCORRENCIARETORNO",
         "ClientDataSet_OcorrenciaRetorno", "DataSetProvider_OcorrenciaRetorno", "Aguarde! Pesquisando Ocorrência",
         "Deseja excluir esta Ocorrência ?", 100, true},
    };
    inicia();
    collection::screens::registraCadastrosDoBanco();
    ui::RecordingMessageSink mensagens;
    mensagens.defaultAnswer = ui::MessageResult::No;
    for (const Declaracao &d : declaracoes) {
        SCOPED_TRACE(d.classe);
        // the menu opens it by class name (the main program's walk of the demo menu opens each)
        EXPECT_TRUE(ui::isScreenRegistered(QLatin1String(d.classe)));

        db->exec(QStringLiteral("Insert into %1 (Banco, Codigo, Descricao) values ('998', '01', 'PARA EXCLUIR')").arg(QLatin1String(d.tabela)));
        esperas.clear();
        TForm_CadastroDoBanco *tela = abre(d.classe);
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(tela->objectName(), QLatin1String(d.objectName));
        EXPECT_EQ(tela->windowTitle(), u8(d.titulo));
        EXPECT_EQ(esperas, QStringList{u8(d.espera)});
        EXPECT_EQ(tela->dataSet()->objectName(), QLatin1String(d.dataSet));
        EXPECT_EQ(tela->dataSet()->providerName(), QLatin1String(d.provider));
        EXPECT_EQ(tela->pageControl()->tabText(0), QStringLiteral("Consulta"));
        EXPECT_EQ(tela->pageControl()->tabText(1), QStringLiteral("Cadastro"));
        QStringList titulos;
        for (int c = 0; c < tela->grid()->model()->columnCount(); ++c)
            titulos << tela->grid()->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titulos, (QStringList{QStringLiteral("Banco"), QStringLiteral("Codigo"), QStringLiteral("Descricao")}));
        for (const char *botao : {"ToolButton_Primeiro", "ToolButton_Anterior", "ToolButton_Proximo", "ToolButton_Ultimo",
                                  "ToolButton_Novo", "ToolButton_Deletar", "ToolButton_Salvar", "ToolButton_Cancelar", "ToolButton_Ajuda",
                                  "ToolButton_Sair"})
            EXPECT_NE(tela->button(QLatin1String(botao)), nullptr) << botao;
        // the widths the database serves: the descriptions the registers keep
        EXPECT_EQ(tela->dataSet()->fieldByName(QStringLiteral("Descricao"))->size(), d.largura);
        EXPECT_EQ(tela->dataSet()->fieldByName(QStringLiteral("Codigo"))->size(), 6);
        EXPECT_EQ(tela->dataSet()->fieldByName(QStringLiteral("Banco"))->size(), 6);

        tela->novo();
        EXPECT_EQ(tela->pageControl()->currentIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), edit(tela, "Banco"));
        digita(tela, "Codigo", QStringLiteral("ab"));
        digita(tela, "Descricao", QStringLiteral("texto"));
        EXPECT_EQ(edit(tela, "Codigo")->text(), d.maiusculas ? QStringLiteral("AB") : QStringLiteral("ab"));
        EXPECT_EQ(edit(tela, "Descricao")->text(), QStringLiteral("TEXTO"));
        tela->cancelar();

        ASSERT_TRUE(tela->dataSet()->locate(QStringLiteral("Banco"), QStringLiteral("998")));
        mensagens.clear();
        tela->deletar();
        ASSERT_EQ(mensagens.messages.size(), 1);
        EXPECT_EQ(mensagens.messages.first().text, u8(d.pergunta));
        EXPECT_EQ(texto(QStringLiteral("Select count(*) from %1 where Banco='998'").arg(QLatin1String(d.tabela))), QStringLiteral("1"));
    }
}

TEST_F(CadastrosDoBanco, OBancoTemTresDigitosAoSairDoCampo)
{
    struct Caso { const char *digitado, *fica; };
    const Caso casos[] = {{"1", "001"}, {"0237", "237"}, {"ABC", "ABC"}, {"", "000"}, {"1234", "1234"}};
    for (const Caso &c : casos)
        EXPECT_EQ(collection::screens::BancoComTresDigitos(QLatin1String(c.digitado)), QLatin1String(c.fica)) << c.digitado;

    inicia();
    TForm_CadastroDoBanco *tela = abre("TForm_BancoInstrucao");
    ASSERT_NE(tela, nullptr);
    tela->novo();
    for (const Caso &c : {casos[0], casos[1], casos[2]}) {
        digita(tela, "Banco", QLatin1String(c.digitado));
        EXPECT_EQ(edit(tela, "Banco")->text(), QLatin1String(c.fica)) << c.digitado;
        EXPECT_EQ(tela->dataSet()->fieldByName(QStringLiteral("Banco"))->asString(), QLatin1String(c.fica)) << c.digitado;
    }
    // what is confirmed is what the edit shows, also when F6 is pressed in the bank edit
    digita(tela, "Banco", QStringLiteral("41"));
    digita(tela, "Codigo", QStringLiteral("09"));
    digita(tela, "Descricao", QStringLiteral("protestar"));
    tela->confirmar();
    EXPECT_EQ(texto(QStringLiteral("Select Banco from BANCOINSTRUCAO where Codigo='09' and Descricao='PROTESTAR'")), QStringLiteral("041"));
    tela->novo();
    QLineEdit *banco = edit(tela, "Banco");
    ASSERT_TRUE(banco->hasFocus());
    QTest::keyClicks(banco, QStringLiteral("7"));
    digita(tela, "Codigo", QStringLiteral("10"));
    digita(tela, "Descricao", QStringLiteral("nao protestar"));
    banco->setFocus();
    banco->selectAll();
    QTest::keyClicks(banco, QStringLiteral("5"));
    QTest::keyClick(banco, Qt::Key_F6);
    EXPECT_EQ(texto(QStringLiteral("Select Banco from BANCOINSTRUCAO where Codigo='10' and Descricao='NAO PROTESTAR'")), QStringLiteral("005"));
}

TEST_F(CadastrosDoBanco, SoOsCadastrosDeOcorrenciaLembramOBancoDaUltimaLinha)
{
    inicia();
    ui::RecordingMessageSink mensagens;
    db->exec(QStringLiteral("Delete from BANCOOCORRENCIARETORNO where Banco='237' and Codigo='99'"));
    db->exec(QStringLiteral("Delete from BANCOCARTEIRA where Banco='237' and Codigo='09'"));
    for (const bool ocorrencia : {true, false}) {
        SCOPED_TRACE(ocorrencia ? "return occurrences" : "portfolios");
        TForm_CadastroDoBanco *tela = abre(ocorrencia ? "TForm_BancoOcorrenciaRetorno" : "TForm_BancoCarteira");
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(tela->bancoLembrado(), QString());
        QTest::keyClick(tela->grid(), Qt::Key_F5);
        EXPECT_EQ(tela->dataSet()->fieldByName(QStringLiteral("Banco"))->asString(), QString());
        digita(tela, "Banco", QStringLiteral("237"));
        digita(tela, "Codigo", ocorrencia ? QStringLiteral("99") : QStringLiteral("09"));
        digita(tela, "Descricao", QStringLiteral("linha do teste"));
        QTest::keyClick(edit(tela, "Descricao"), Qt::Key_F6);
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
        // F6 sent it at once
        EXPECT_EQ(texto(ocorrencia ? QStringLiteral("Select Descricao from BANCOOCORRENCIARETORNO where Banco='237' and Codigo='99'")
                                   : QStringLiteral("Select Descricao from BANCOCARTEIRA where Banco='237' and Codigo='09'")),
                  QStringLiteral("LINHA DO TESTE"));
        QTest::keyClick(tela->grid(), Qt::Key_F5);
        EXPECT_EQ(tela->dataSet()->fieldByName(QStringLiteral("Banco"))->asString(), ocorrencia ? QStringLiteral("237") : QString());
        EXPECT_EQ(edit(tela, "Banco")->text(), ocorrencia ? QStringLiteral("237") : QString());
        EXPECT_EQ(QApplication::focusWidget(), edit(tela, "Banco"));
        EXPECT_EQ(tela->bancoLembrado(), ocorrencia ? QStringLiteral("237") : QString());
        if (const QString fotos = qEnvironmentVariable("CV_SHOTS"); !fotos.isEmpty())
            tela->grab().save(fotos + u'/' + tela->objectName() + QStringLiteral("_Cadastro.png"));
        tela->cancelar();
    }
}

TEST_F(CadastrosDoBanco, UmCodigoRepetidoVoltaPeloDialogoDeReconciliacao)
{
    inicia();
    ui::RecordingMessageSink mensagens;
    const QString antes = texto(QStringLiteral("Select Descricao from BANCOOCORRENCIARETORNO where Banco='237' and Codigo='06'"));
    ASSERT_FALSE(antes.isEmpty()) << "the demo's return occurrences of bank 237";
    TForm_CadastroDoBanco *tela = abre("TForm_BancoOcorrenciaRetorno");
    ASSERT_NE(tela, nullptr);
    tela->dataSet()->onReconcileError = &shell::TrataErroDeAtualizacao;   // as the program installs it for every dataset
    QString titulo, erro;
    ui::ScopedModalRunner dialogo([&](QDialog &d) {
        auto &e = dynamic_cast<shell::TForm_Erro &>(d);
        titulo = e.windowTitle();
        erro = e.ErrorMsg->toPlainText();
        return int(QDialog::Rejected);
    });
    tela->novo();
    digita(tela, "Banco", QStringLiteral("237"));
    digita(tela, "Codigo", QStringLiteral("06"));
    digita(tela, "Descricao", QStringLiteral("outra vez"));
    tela->confirmar();
    EXPECT_EQ(dialogo.calls(), 1);
    EXPECT_EQ(titulo, QStringLiteral("Update Error - ClientDataSet_OcorrenciaRetorno"));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(texto(QStringLiteral("Select count(*) from BANCOOCORRENCIARETORNO where Banco='237' and Codigo='06'")), QStringLiteral("1"));
    EXPECT_EQ(texto(QStringLiteral("Select Descricao from BANCOOCORRENCIARETORNO where Banco='237' and Codigo='06'")), antes);
}

TEST_F(CadastrosDoBanco, ExcluirComNaoDeixaALinhaEComSimTiraDoServidor)
{
    inicia();
    db->exec(QStringLiteral("Insert into BANCOESPECIE (Banco, Codigo, Descricao) values ('997', 'NP', 'NOTA PROMISSORIA')"));
    ui::RecordingMessageSink mensagens;
    TForm_CadastroDoBanco *tela = abre("TForm_BancoEspecie");
    ASSERT_NE(tela, nullptr);
    const QString conta = QStringLiteral("Select count(*) from BANCOESPECIE where Banco='997' and Codigo='NP'");
    ASSERT_TRUE(tela->dataSet()->locate(QStringLiteral("Banco"), QStringLiteral("997")));
    mensagens.answerNo();
    QTest::keyClick(tela->grid(), Qt::Key_F8);
    EXPECT_EQ(texto(conta), QStringLiteral("1"));
    EXPECT_TRUE(tela->dataSet()->locate(QStringLiteral("Banco"), QStringLiteral("997")));
    mensagens.answerYes();
    QTest::keyClick(tela->grid(), Qt::Key_F8);
    EXPECT_EQ(texto(conta), QStringLiteral("0"));
    EXPECT_EQ(tela->dataSet()->changeCount(), 0);
    EXPECT_FALSE(tela->dataSet()->locate(QStringLiteral("Banco"), QStringLiteral("997")));
    EXPECT_EQ(mensagens.messages.size(), 2);
}

TEST_F(CadastrosDoBanco, OTituloDaColunaOrdenaAsLinhas)
{
    inicia();
    db->exec(QStringLiteral("Insert into BANCOOCORRENCIAREMESSA (Banco, Codigo, Descricao) values ('001', '99', 'AAA PRIMEIRA PELA DESCRICAO')"));
    db->exec(QStringLiteral("Insert into BANCOOCORRENCIAREMESSA (Banco, Codigo, Descricao) values ('999', '00', 'ZZZ ULTIMA PELA DESCRICAO')"));
    TForm_CadastroDoBanco *tela = abre("TForm_BancoOcorrenciaRemessa");
    ASSERT_NE(tela, nullptr);
    ASSERT_GE(tela->dataSet()->recordCount(), 3);
    emit tela->grid()->horizontalHeader()->sectionClicked(2);
    tela->dataSet()->first();
    EXPECT_EQ(tela->dataSet()->fieldByName(QStringLiteral("Descricao"))->asString(), QStringLiteral("AAA PRIMEIRA PELA DESCRICAO"));
    tela->dataSet()->last();
    EXPECT_EQ(tela->dataSet()->fieldByName(QStringLiteral("Descricao"))->asString(), QStringLiteral("ZZZ ULTIMA PELA DESCRICAO"));
    emit tela->grid()->horizontalHeader()->sectionClicked(0);
    tela->dataSet()->first();
    EXPECT_EQ(tela->dataSet()->fieldByName(QStringLiteral("Banco"))->asString(), QStringLiteral("001"));
}

// What a return code means decides a write-off: only a user with the register's menu right
// writes it, through the register's provider.
TEST_F(CadastrosDoBanco, OProviderPedeODireitoDaTela)
{
    inicia("JOAO", "1");
    const QString tipo = QStringLiteral("Select TipoRetorno from BANCOOCORRENCIARETORNO where Banco='237' and Codigo='02'");
    ASSERT_EQ(texto(tipo), QStringLiteral("I"));
    auto mudaParaCredito = [&]() -> QString {
        data::ClientDataSet ds;
        ds.setRemoteServer(&financeiro());
        ds.setProviderName(QStringLiteral("DataSetProvider_OcorrenciaRetorno"));
        ds.setCommandText(QStringLiteral("Select * From BANCOOCORRENCIARETORNO"));
        ds.open();
        if (!ds.locate(QStringLiteral("Banco;Codigo"), QVariantList{QStringLiteral("237"), QStringLiteral("02")}))
            return QStringLiteral("row not served");
        ds.edit();
        ds.fieldByName(QStringLiteral("TipoRetorno"))->setValue(QStringLiteral("C"));
        ds.post();
        return test::recusaDaGravacao(ds);
    };
    EXPECT_FALSE(mudaParaCredito().isEmpty());
    EXPECT_EQ(texto(tipo), QStringLiteral("I"));
    db->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) values ('01', '0001', '0431', '0400', "
                            "'Form_BancoOcorrenciaRetorno')"));
    EXPECT_EQ(mudaParaCredito(), QString());
    EXPECT_EQ(texto(tipo), QStringLiteral("C"));
}

TEST_F(CadastrosDoBanco, ADemoTrazOsCodigosDoBradescoEOsCincoItensDoMenu)
{
    inicia();
    // the liquidations are credits, every other return code is information
    struct Retorno { const char *codigo, *tipo; };
    for (const Retorno &r : {Retorno{"02", "I"}, Retorno{"03", "I"}, Retorno{"06", "C"}, Retorno{"09", "I"}, Retorno{"15", "C"},
                             Retorno{"17", "C"}, Retorno{"28", "I"}})
        EXPECT_EQ(texto(QStringLiteral("Select TipoRetorno from BANCOOCORRENCIARETORNO where Banco='237' and Codigo='%1'")
                            .arg(QLatin1String(r.codigo))),
                  QLatin1String(r.tipo))
            << r.codigo;
    EXPECT_EQ(texto(QStringLiteral("Select Descricao from BANCOOCORRENCIARETORNO where Banco='237' and Codigo='06'")),
              QStringLiteral("LIQUIDACAO NORMAL"));
    EXPECT_EQ(texto(QStringLiteral("Select Descricao from BANCOOCORRENCIAREJEICAO where Banco='237' and CodigoRejeicao='08'")),
              QStringLiteral("08-NOSSO NUMERO INVALIDO"));
    EXPECT_EQ(texto(QStringLiteral("Select Descricao from BANCOOCORRENCIAREJEICAO where Banco='237' and CodigoRejeicao='71'")),
              QStringLiteral("71-DEBITO NAO AGENDADO - CEDENTE NAO PARTICIPA DA MODALIDADE DE DEBITO AUTOMATICO"));
    EXPECT_EQ(texto(QStringLiteral("Select count(*) from BANCOOCORRENCIAREJEICAO where Banco='237'")), QStringLiteral("36"));
    // the database refuses a second row of one bank and code
    EXPECT_THROW(db->exec(QStringLiteral("Insert into BANCOOCORRENCIAREJEICAO (Banco, CodigoRejeicao, Descricao) values ('237', '08', 'X')")),
                 std::exception);

    struct Linha { const char *id, *form, *descricao; };
    const Linha menu[] = {{"0427", "Form_BancoCarteira", "Cadastro de Carteira"},
                          {"0428", "Form_BancoEspecie", "Cadastro de Espécie de Documento"},
                          {"0429", "Form_BancoInstrucao", "Cadastro de Instrução Codificada"},
                          {"0430", "Form_BancoOcorrenciaRemessa", "Cadastro de Ocorrência na Remessa"},
                          {"0431", "Form_BancoOcorrenciaRetorno", "Cadastro de Ocorrência Retorno"}};
    for (const Linha &l : menu) {
        const data::DataPacket p = db->query(QStringLiteral("Select Parent, Form, DescricaoDoMenu from Menu where Id=:I"),
                                             {data::Param{QStringLiteral("I"), QLatin1String(l.id)}});
        ASSERT_EQ(p.rows.size(), 1) << l.id;
        EXPECT_EQ(p.rows[0].value(0).toString().trimmed(), QStringLiteral("0400")) << l.id;
        EXPECT_EQ(p.rows[0].value(1).toString().trimmed(), QLatin1String(l.form)) << l.id;
        EXPECT_EQ(p.rows[0].value(2).toString().trimmed(), u8(l.descricao)) << l.id;
    }
    // the instructions carry the outside component's complement
    db->exec(QStringLiteral("Insert into BANCOINSTRUCAO (Banco, Codigo, Descricao, Complemento) values ('996', '01', 'X', 5)"));
    EXPECT_EQ(texto(QStringLiteral("Select Complemento from BANCOINSTRUCAO where Banco='996'")), QStringLiteral("5"));
}

} // namespace
