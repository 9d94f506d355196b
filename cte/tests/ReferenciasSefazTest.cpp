// The SEFAZ reference lists opened from their menu rows on the demo database: the web-service
// list of the row's document kind, and the answer-code table with its searches and messages.
#include "appserver/db/Database.h"
#include "cte/ReferenciasSefaz.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/Despacho.h"
#include "tests/support/ServerFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// Installs itself as the message sink for as long as it lives, so a screen's message is recorded
// and answered with Ok instead of reaching a user. The destructor clears the sink rather than
// restoring an earlier one, so two of these must not overlap.
class MensagensDasReferencias : public ui::MessageSink {
public:
    MensagensDasReferencias() { ui::setMessageSink(this); }
    ~MensagensDasReferencias() override { ui::setMessageSink(nullptr); }
    ui::MessageResult show(const ui::Message &m) override
    {
        textos << m.text;
        return ui::MessageResult::Ok;
    }
    QStringList textos;
};

// Reads one column of the whole set by moving its cursor, and leaves it at the end. A caller that
// then needs a current record has to call first() again.
QStringList valores(data::ClientDataSet &ds, const char *campo)
{
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.fieldByName(QLatin1String(campo))->asString().trimmed();
    return out;
}

class ReferenciasSefaz : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::Config().Login = QStringLiteral("MASTER");
        // Both screens are built on the fixture's own broker, so they read the demo database that
        // the rows below go into.
        ui::registerScreen(QStringLiteral("TForm_ServidoresSefaz"), [this] { return new TForm_ServidoresSefaz(operacional); });
        ui::registerScreen(QStringLiteral("TForm_TabelaDeErrosCTe"), [this] { return new TForm_TabelaDeErrosCTe(operacional); });
        // Three rows that differ in one respect each: 007 belongs to both kinds and holds a real
        // percent sign, 008 belongs to MDF-e alone, and 009 has 5000, which "50%" and "5_00" would
        // also find if their wildcards were left active.
        db->exec(QStringLiteral("Insert into SpedErros (CodigoDoErro, Sped, DescricaoDoErro, Categoria, ReEnvia) values "
                                "('007', 'Ambos', 'Rejeicao: 50% do valor acima do limite', 'VALORES', 'SIM'), "
                                "('008', 'MDF-e', 'Rejeicao: 50 do valor de MDF-e', 'VALORES', 'SIM'), "
                                "('009', 'Ambos', 'Rejeicao: 5000 do valor', 'VALORES', 'SIM')"));
    }
    // The factories registered in SetUp capture this fixture, so they must not be used after it is
    // gone. This runs while the members still exist.
    void TearDown() override { registraTelasDeReferenciaSefaz(); }
    // Opens a screen through the dispatcher as a menu row would. The row's id is what tells the
    // CT-e entry from the MDF-e one, since both name the same form, and the form is given without
    // the T that starts the registered names.
    QWidget *despacha(const char *id, const char *form)
    {
        return despacho.despacha(shell::LinhaDoMenu{QString::fromLatin1(id), QStringLiteral("0700"), {}, {}, {}, QString::fromLatin1(form)});
    }
    // Goes through the real controls, so the search runs from the button's click with the type and
    // text already set.
    void pesquisa(TForm_TabelaDeErrosCTe &t, int tipo, const QString &texto)
    {
        t.ComboBox_PesquisarPor->setCurrentIndex(tipo);
        t.Edit_Pesquisa->setText(texto);
        t.Button_Pesquisar->click();
    }

    // The order of the members matters: the connection and the broker come from the server
    // fixture, and the dispatcher holds the address of the MDI area. Destruction runs in reverse,
    // so the fixture goes last.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    MensagensDasReferencias mensagens;
    QMdiArea area;
    shell::Despacho despacho{&area, [this] { return area.viewport()->rect(); }, shell::Config()};
};

TEST_F(ReferenciasSefaz, theWebServiceListShowsOnlyTheRowsOfItsMenuEntrysKind)
{
    struct Caso {
        const char *id, *documento;
    };
    for (const Caso &c : {Caso{"0714", "CT-e"}, Caso{"0871", "MDF-e"}}) {
        auto *t = qobject_cast<TForm_ServidoresSefaz *>(despacha(c.id, "Form_ServidoresSefaz"));
        ASSERT_NE(t, nullptr) << c.id;
        EXPECT_EQ(t->windowTitle(), QStringLiteral("Lista de Web Services (Sefaz)"));
        const QStringList kinds = valores(*t->ClientDataSet_Servidores, "Sped");
        ASSERT_FALSE(kinds.isEmpty()) << c.id;
        // Comparing the set of distinct kinds fails both when a row of the other kind slips in and
        // when the expected kind is absent.
        EXPECT_EQ(QSet<QString>(kinds.begin(), kinds.end()), QSet<QString>{QLatin1String(c.documento)}) << c.id;
        const QStringList ufs = valores(*t->ClientDataSet_Servidores, "UF");
        // The distinct values are counted because a state may have several services; 27 is the 26
        // Brazilian states and the Federal District.
        EXPECT_EQ(QSet<QString>(ufs.begin(), ufs.end()).size(), 27) << c.id;
        for (QAction *a : t->botoesDeRegistro)
            EXPECT_FALSE(a->isEnabled());
        t->parentWidget()->close();
        // The screen is a child of this widget and is destroyed with it, so the second menu entry
        // starts with a new screen.
        delete t->parentWidget();
    }
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();
}

TEST_F(ReferenciasSefaz, theErrorTableSearchesByCodeDescriptionOrAll)
{
    auto *mdfe = qobject_cast<TForm_TabelaDeErrosCTe *>(despacha("0872", "Form_TabelaDeErrosCTe"));
    ASSERT_NE(mdfe, nullptr);
    EXPECT_EQ(mdfe->ComboBox_PesquisarPor->currentText(), QString::fromUtf8("Código do Erro"));
    // A short number is padded with zeros to three digits and written back to the edit: "7"
    // becomes "007" and finds the code stored that way.
    pesquisa(*mdfe, 0, QStringLiteral("7"));
    EXPECT_EQ(mdfe->windowTitle(), QStringLiteral("Tabela de Erros MDF-e"));
    EXPECT_EQ(mdfe->Edit_Pesquisa->text(), QStringLiteral("007"));
    EXPECT_EQ(valores(*mdfe->ClientDataSet_Erros, "CodigoDoErro"), QStringList{QStringLiteral("007")}) << "kept for both kinds";
    // Reading the values left the cursor at the end; the category panel follows the current
    // record, so it needs a row first.
    mdfe->ClientDataSet_Erros->first();
    EXPECT_EQ(mdfe->Panel_Categoria->text(), QStringLiteral("CATEGORIA -> VALORES"));
    EXPECT_TRUE(mensagens.textos.isEmpty());
    delete mdfe->parentWidget();

    auto *t = qobject_cast<TForm_TabelaDeErrosCTe *>(despacha("0715", "Form_TabelaDeErrosCTe"));
    ASSERT_NE(t, nullptr);
    struct Caso {
        const char *nome;
        int tipo;
        QString texto;
        QStringList codigos;
        QStringList mensagens;
    };
    // The searches share one screen, in order. "8" becomes "008", which exists but belongs to
    // MDF-e, so the CT-e entry reports it as not registered. "ENV" gives a warning and still finds
    // its row, so that message does not stop the search.
    const Caso casos[] = {
        {"both kinds from the CT-e entry", 0, QStringLiteral("07"), {QStringLiteral("007")}, {}},
        {"another kind's code", 0, QStringLiteral("8"), {}, {QString::fromUtf8("Registro não Cadastrado!")}},
        {"a code that is not a number is searched as typed", 0, QStringLiteral("ENV"), {QStringLiteral("ENV")},
         {QStringLiteral("Utilize apenas números para esta Pesquisa!")}},
        {"words at any position", 1, QStringLiteral("do valor"), {QStringLiteral("007"), QStringLiteral("009")}, {}},
        {"a typed % is matched literally", 1, QStringLiteral("50%"), {QStringLiteral("007")}, {}},
        {"a typed _ is matched literally", 1, QStringLiteral("5_00"), {}, {QString::fromUtf8("Registro não Cadastrado!")}},
    };
    for (const Caso &c : casos) {
        // The sink accumulates over the whole test, so it is emptied to tie the messages to this
        // search.
        mensagens.textos.clear();
        pesquisa(*t, c.tipo, c.texto);
        QStringList codigos = valores(*t->ClientDataSet_Erros, "CodigoDoErro");
        // Sorted because these cases check which codes are found, not their order.
        codigos.sort();
        EXPECT_EQ(codigos, c.codigos) << c.nome;
        EXPECT_EQ(mensagens.textos, c.mensagens) << c.nome;
    }
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Tabela de Erros CT-e"));

    // "Lista Todos" loads at once, by code, the kind's codes and those of both
    mensagens.textos.clear();
    // In Qt, setCurrentIndex does not emit activated, which stands for a user's choice. The signal
    // is therefore emitted by hand, and the list must load without the search button.
    t->ComboBox_PesquisarPor->setCurrentIndex(2);
    emit t->ComboBox_PesquisarPor->activated(2);
    const QStringList todos = valores(*t->ClientDataSet_Erros, "CodigoDoErro");
    QStringList ordenados = todos;
    ordenados.sort();
    // Compares the list as it came with a sorted copy, so the order is checked without fixing the
    // content of the demo table.
    EXPECT_EQ(todos, ordenados);
    EXPECT_TRUE(todos.contains(QStringLiteral("007")));
    EXPECT_TRUE(todos.contains(QStringLiteral("100")));
    EXPECT_FALSE(todos.contains(QStringLiteral("008")));
    EXPECT_TRUE(mensagens.textos.isEmpty());
}

} // namespace
