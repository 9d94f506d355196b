// The invoice screens' shared look-ups against the in-process servers: what each returns on
// "OK", that every other way out empties its out arguments, and the CFOP and responsible-person
// rules.
#include "invoices/NFSaidaImpressao.h"
#include "invoices/PesquisasDaNota.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ConsultaComum.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::invoices;

namespace {

// Stands in for the message box: every message is answered with Ok at once, so no test waits for a
// click, and the text is kept for later comparison.
class MensagensDasPesquisas : public ui::MessageSink {
public:
    ui::MessageResult show(const ui::Message &m) override
    {
        texts << m.text;
        return ui::MessageResult::Ok;
    }
    // Texts in the order they were shown. Nothing here empties the list, so a test that compares
    // it as a whole has to clear it between cases.
    QStringList texts;
};

// GoogleTest builds this fixture anew for each test, so the server's data and the recorded
// messages start fresh. The look-ups take no connection as an argument; they reach the server
// through the brokers that SetUp registers.
class PesquisasDaNotaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink and the brokers are handed over as addresses of fixture members through free
        // functions, so they have to be in place before the first look-up runs.
        ui::setMessageSink(&mensagens);
        DefineBrokerDaNotaDeSaida(&f.broker(remote::identity::Logistica));
        shell::DefineBrokersDasConsultas(&f.broker(remote::identity::Licenca), nullptr);
    }
    void TearDown() override
    {
        // TearDown runs before the members are destroyed. Clearing the registrations here keeps
        // later tests from meeting pointers to a server and a sink that are gone.
        DefineBrokerDaNotaDeSaida(nullptr);
        shell::DefineBrokersDasConsultas(nullptr, nullptr);
        ui::setMessageSink(nullptr);
    }
    // Seeds tables directly on the server's connection, without passing through the brokers under
    // test.
    void exec(const char *sql) { f.connection()->exec(QString::fromUtf8(sql)); }

    test::ServerFixture f;
    MensagensDasPesquisas mensagens;
};

// Types into an edit and leaves it, as the user does.
void digita(QLineEdit *e, const QString &texto)
{
    // setText alone does not emit editingFinished; Qt does that on Enter or loss of focus. The
    // text has to be set first because the slots run inside the emit.
    e->setText(texto);
    emit e->editingFinished();
}

} // namespace

// The out arguments start as "x" and "y" so that a look-up leaving them untouched would fail. The
// cancelled second call gets them still holding FRAGIL and 0002, which shows that cancelling
// empties old values too.
TEST_F(PesquisasDaNotaTest, observationByTypedCodeOkAndCancel)
{
    exec("Insert Into OBSERVACAONOTAFISCAL (CodigoDaObs, Observacao) Values ('0001', 'ENTREGA'), ('0002', 'FRAGIL')");
    exec("Insert Into OBSERVACAONOTAFISCALLINHA (CodigoDaObs, Sequencia, Linha) Values ('0002', '001', 'MANUSEAR COM CUIDADO')");
    QString obs = "x", codigo = "y";
    {
        // The lambda takes the place of the modal loop: it receives the dialog, works its controls
        // and returns its result code. The braces end this runner before the next one is made.
        ui::ScopedModalRunner r([](QDialog &d) {
            // The cast is unchecked and holds only because this look-up opens that very form; the
            // same applies to the other runners here.
            auto &o = static_cast<TForm_ObsNF &>(d);
            EXPECT_TRUE(o.BitBtn_Ok->isEnabled());
            // The typed "2" finds the stored 0002. Only that code has a row in the line table,
            // hence the count of 1.
            digita(o.Edit_CodigoDaObs, "2");
            EXPECT_EQ(o.ClientDataSet_ObsNotaFiscalLinha->recordCount(), 1);
            digita(o.Edit_CodigoDaObs, "X1");   // no number: stays where it is
            digita(o.Edit_CodigoDaObs, "9");    // no such code: stays too
            // Ok after two entries that found nothing still returns 0002, so neither of them moved
            // the record.
            o.BitBtn_Ok->click();
            return d.result();
        });
        PesquisaObservacaoDeNotaFiscal(obs, codigo);
        // Expectations inside the lambda count only if it ran, so the number of calls is checked
        // as well.
        EXPECT_EQ(r.calls(), 1);
    }
    EXPECT_EQ(obs, "FRAGIL");
    EXPECT_EQ(codigo, "0002");
    {
        ui::ScopedModalRunner r([](QDialog &d) {
            static_cast<TForm_ObsNF &>(d).BitBtn_Cancelar->click();
            return d.result();
        });
        PesquisaObservacaoDeNotaFiscal(obs, codigo);
    }
    EXPECT_EQ(obs, "");
    EXPECT_EQ(codigo, "");
}

// click() on a disabled button does nothing, so the dialog is never accepted and the look-up
// empties both arguments as on a cancel.
TEST_F(PesquisasDaNotaTest, anEmptyObservationTableKeepsOkDisabled)
{
    QString obs = "x", codigo = "y";
    ui::ScopedModalRunner r([](QDialog &d) {
        auto &o = static_cast<TForm_ObsNF &>(d);
        EXPECT_FALSE(o.BitBtn_Ok->isEnabled());
        o.BitBtn_Ok->click();
        return d.result();
    });
    PesquisaObservacaoDeNotaFiscal(obs, codigo);
    EXPECT_EQ(obs, "");
    EXPECT_EQ(codigo, "");
}

// Three customers are stored but only two are in TRANSPORTADORAS, so GAMA must not be listed. BETA
// is inserted before ALFA; insertion order would put ALFA at record 2.
TEST_F(PesquisasDaNotaTest, carrierStaysOnTopAndReturnsTheChosenCnpj)
{
    exec("Insert Into CLIENTE (Cnpj, RazaoSocial) Values ('22.000.000/0001-00', 'BETA CARGAS'), ('11.000.000/0001-00', "
         "'ALFA LOG'), ('33.000.000/0001-00', 'GAMA NAO TRANSPORTA')");
    exec("Insert Into TRANSPORTADORAS (Cnpj) Values ('22.000.000/0001-00'), ('11.000.000/0001-00')");
    QString cnpj = "x";
    {
        ui::ScopedModalRunner r([](QDialog &d) {
            auto &t = static_cast<TForm_ConsultaTransportadora &>(d);
            EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
            EXPECT_EQ(t.ClientDataSet_Transportadora->recordCount(), 2);
            t.ClientDataSet_Transportadora->setRecNo(2);   // by name: ALFA, BETA
            t.BitBtn_Ok->click();
            return d.result();
        });
        PesquisaTransportadora(cnpj);
    }
    // The 18 characters of the CNPJ come back with two trailing blanks, so a comparison with an
    // unpadded CNPJ needs a trim.
    EXPECT_EQ(cnpj, "22.000.000/0001-00  ");   // the register's fixed-width key, as stored
    {
        ui::ScopedModalRunner r([](QDialog &d) {
            d.reject();
            return d.result();
        });
        PesquisaTransportadora(cnpj);
    }
    EXPECT_EQ(cnpj, "");
}

// The seeds are chosen to be confused: 5102 and 1102 share "50% DESCONTO" and differ in operation
// type, while 5103 holds "500", which "50%" would also match if the percent sign were a wildcard.
TEST_F(PesquisasDaNotaTest, cfopByDescriptionWithTheTypedTextTakenLiterally)
{
    exec("Insert Into CFOP (Cfop, TipoDeOperacao, Descricao) Values ('5102', 'SAIDA', 'VENDA 50% DESCONTO'), "
         "('5103', 'SAIDA', 'VENDA 500 UNIDADES'), ('1102', 'ENTRADA', 'COMPRA 50% DESCONTO')");
    exec("Insert Into CfopHistorico (Cfop, TipoDeOperacao, Linha, Historico) Values ('5102', 'SAIDA', '001', 'CRIADO EM 2020')");
    QString descricao = "x", cfop = "y";
    {
        ui::ScopedModalRunner r([this](QDialog &d) {
            auto &c = static_cast<TForm_ConsultaCfop &>(d);
            EXPECT_EQ(d.windowTitle(), "Consulta de CFOP por Descrição (SAIDA)");
            // A description that matches nothing gives one message and turns Ok off; the next
            // search, which finds rows, leads on to the accepted result.
            digita(c.Edit_Descricao, "NADA");
            EXPECT_EQ(mensagens.texts, QStringList{"Código Fiscal de Operação não Cadastrado"});
            EXPECT_FALSE(c.BitBtn_Ok->isEnabled());
            digita(c.Edit_Descricao, "VENDA");
            EXPECT_EQ(c.ClientDataSet_Cfop->recordCount(), 2);
            // F10 goes forward and F9 back: from record 1 to 2, then 2 again because it is the
            // last, then 1. The first element spells out std::pair because the bare braces after
            // it cannot give the list its type.
            for (auto [tecla, registro] : {std::pair{Qt::Key_F10, 2}, {Qt::Key_F10, 2}, {Qt::Key_F9, 1}}) {
                // The event goes straight to the dialog, so the result does not depend on which
                // control has the focus.
                QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
                QApplication::sendEvent(&d, &e);
                EXPECT_EQ(c.ClientDataSet_Cfop->recNo(), registro);
            }
            // "50%" stands in the middle of "VENDA 50% DESCONTO", so the search looks inside the
            // description and not just at its start.
            digita(c.Edit_Descricao, "50%");   // the percent sign is text, not a wildcard
            EXPECT_EQ(c.ClientDataSet_Cfop->recordCount(), 1);
            c.CheckBox_Historico->setChecked(true);
            EXPECT_EQ(c.ClientDataSet_Historico->recordCount(), 1);
            // The CFOP grid gives up height while the history is shown, 231 down to 118, and gets
            // it back when the box is cleared.
            EXPECT_EQ(c.DBGrid_Cfop->height(), 118);
            c.CheckBox_Historico->setChecked(false);
            EXPECT_EQ(c.DBGrid_Cfop->height(), 231);
            c.BitBtn_Ok->click();
            return d.result();
        });
        PesquisaCfop(descricao, "SAIDA", cfop);
    }
    EXPECT_EQ(descricao, "VENDA 50% DESCONTO");
    EXPECT_EQ(cfop, "5102");
    {
        ui::ScopedModalRunner r([](QDialog &d) {
            // No button is clicked here. After an empty description the dialog's own result is
            // returned, and both arguments, still holding the 5102 row, come back empty.
            digita(static_cast<TForm_ConsultaCfop &>(d).Edit_Descricao, "");
            return d.result();
        });
        PesquisaCfop(descricao, "ENTRADA", cfop);
    }
    EXPECT_EQ(descricao, "");
    EXPECT_EQ(cfop, "");
}

// First a customer without responsible persons, which gives a message and no dialog; then a
// three-level tree, tried with and without a product.
TEST_F(PesquisasDaNotaTest, responsiblePersonsAsATreeAndTheirRightsOnAProduct)
{
    QString codigo = "x";
    {
        // This runner would accept the dialog if it were opened; the zero calls below show that it
        // is not.
        ui::ScopedModalRunner r([](QDialog &d) { return int(QDialog::Accepted); });
        EscolheResponsavel("01", "11.222.333/0001-44", "", codigo);
        EXPECT_EQ(r.calls(), 0);
    }
    EXPECT_EQ(mensagens.texts, QStringList{"Não existem responsáveis pra esse cliente!"});
    EXPECT_EQ(codigo, "");

    // Parente holds the code of the person above: 000001 is the root, 000002 hangs under it and
    // 000003 under 000002.
    exec("Insert Into CLIENTERESPONSAVEL (Filial, Cnpj, CodigoDoResponsavel, Parente, Responsavel, Senha) Values "
         "('01', '11.222.333/0001-44', '000001', '', 'DIRETORA', 's1'), ('01', '11.222.333/0001-44', '000002', '000001', "
         "'GERENTE', 's2'), ('01', '11.222.333/0001-44', '000003', '000002', 'ALMOXARIFE', 's3')");
    // Only 000003 gets a right on P1; the two persons above it get none.
    exec("Insert Into PRODUTOESTOQUERESPONSAVEL (Filial, Cnpj, CodigoDoProduto, CodigoDoResponsavel) Values "
         "('01', '11.222.333/0001-44', 'P1', '000003')");

    struct Caso {
        const char *produto;
        const char *escolhido;   // the person's name in the tree
        // Expected image index by person's code. Without a product all three have 2; with P1 only
        // 000003 has 2 and the others 1.
        QHash<QString, int> imagens;
        const char *resultado;
        QStringList mensagens;
    };
    // Without a product any right is left unasked, so GERENTE is returned. With P1, DIRETORA is
    // refused although ALMOXARIFE below her has the right: a right does not pass up the tree.
    const QList<Caso> casos{
        {"", "GERENTE", {{"000001", 2}, {"000002", 2}, {"000003", 2}}, "000002", {}},
        {"P1", "ALMOXARIFE", {{"000001", 1}, {"000002", 1}, {"000003", 2}}, "000003", {}},
        {"P1", "DIRETORA", {{"000001", 1}, {"000002", 1}, {"000003", 2}}, "", {"Esse responsavel não tem direito sobre esse produto!"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.produto) + " " + c.escolhido);
        // Both are reset for each case, or the message of the empty customer and the code of the
        // case before could pass for this one's result.
        mensagens.texts.clear();
        codigo = "x";
        ui::ScopedModalRunner r([&c](QDialog &d) {
            auto &s = static_cast<TForm_SelecionarResponsavel &>(d);
            EXPECT_EQ(s.Imagem, c.imagens);
            QTreeWidget *t = s.TreeView_Responsavel;
            EXPECT_EQ(t->topLevelItemCount(), 1);
            EXPECT_EQ(t->currentItem()->text(0), "DIRETORA");
            EXPECT_EQ(t->topLevelItem(0)->child(0)->child(0)->text(0), "ALMOXARIFE");
            // MatchRecursive is needed because two of the persons are not top-level items.
            // value(0) gives a null pointer, not an assertion, when the name is not found.
            t->setCurrentItem(t->findItems(QString::fromUtf8(c.escolhido), Qt::MatchExactly | Qt::MatchRecursive).value(0));
            s.BitBtn_Ok->click();
            return d.result();
        });
        EscolheResponsavel("01", "11.222.333/0001-44", c.produto, codigo);
        EXPECT_EQ(codigo, c.resultado);
        EXPECT_EQ(mensagens.texts, c.mensagens);
    }
    ui::ScopedModalRunner cancela([](QDialog &d) {
        d.reject();
        return d.result();
    });
    EscolheResponsavel("01", "11.222.333/0001-44", "", codigo);
    EXPECT_EQ(codigo, "");
}
