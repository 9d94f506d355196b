// The driver look-up on the demo database: drivers by name prefix, never owners only, OK only
// with rows, and the routine that leaves the caller's values alone when nothing is chosen.
#include "appserver/db/Database.h"
#include "delivery/lists/ConsultaSoMotorista.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/ServerFixture.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;

namespace {

// Runs the look-up against real rows in the demo database; f is declared first because the
// connection and the broker are taken from it.
class ConsultaSoMotorista : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two people who drive and one who only owns share the prefix ZELIA, so a search by name
        // alone would return three. ZULMIRA is only an owner, which makes her prefix find nobody.
        const char *pessoas[][3] = {{"900.000.000-01", "ZELIA MOTORISTA", "MOTORISTA"},
                                    {"900.000.000-02", "ZELIA AMBOS", "AMBOS"},
                                    {"900.000.000-03", "ZELIA DONA", "PROPRIETARIO"},
                                    {"900.000.000-04", "ZULMIRA DONA", "PROPRIETARIO"}};
        for (const auto &p : pessoas)
            db->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, ProprietarioMotoristaAmbos) VALUES (:C, :N, :T)"),
                     {data::Param{QStringLiteral("C"), QLatin1String(p[0])}, data::Param{QStringLiteral("N"), QLatin1String(p[1])},
                      data::Param{QStringLiteral("T"), QLatin1String(p[2])}});
    }
    // Walks the whole dataset and leaves it at the end. A closed dataset gives the same empty list
    // as one without rows.
    QStringList nomes(TForm_ConsultaSoMotorista &t)
    {
        QStringList out;
        auto *ds = t.ClientDataSet_Motorista;
        if (!ds->active())
            return out;
        for (ds->first(); !ds->eof(); ds->next())
            out << ds->fieldByName("Nome")->asString().trimmed();
        return out;
    }

    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    ui::RecordingMessageSink mensagens;
};

TEST_F(ConsultaSoMotorista, soMotoristasPeloComecoDoNome)
{
    TForm_ConsultaSoMotorista t(operacional);
    t.show();
    EXPECT_FALSE(t.BitBtn_Ok->isEnabled());
    // Typed in lower case on purpose: the stored names are in capitals and must still be found.
    t.Edit_Nome->setText(QStringLiteral("zelia"));
    t.Edit_NomeExit();
    // AMBOS comes before MOTORISTA although it was inserted after it, so the order of the names is
    // checked as well.
    EXPECT_EQ(nomes(t), QStringList({"ZELIA AMBOS", "ZELIA MOTORISTA"}));
    EXPECT_TRUE(t.BitBtn_Ok->isEnabled());
    EXPECT_TRUE(mensagens.texts().isEmpty());

    // owners only are never offered
    t.Edit_Nome->setText(QStringLiteral("ZULMIRA"));
    t.Edit_NomeExit();
    EXPECT_TRUE(nomes(t).isEmpty());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Motorista não Cadastrado")});
    EXPECT_FALSE(t.BitBtn_Ok->isEnabled());

    // a typed wildcard is a letter like any other
    mensagens.clear();
    // Taken as a wildcard, this text would match the ZELIA rows and enable OK.
    t.Edit_Nome->setText(QStringLiteral("%ELIA"));
    t.Edit_NomeExit();
    EXPECT_TRUE(nomes(t).isEmpty());
    EXPECT_FALSE(t.BitBtn_Ok->isEnabled());
}

TEST_F(ConsultaSoMotorista, pesquisaDevolveOEscolhidoOuNadaMuda)
{
    // Stands in for the user while the routine runs its dialog: it types, searches, and accepts
    // only if OK is enabled. The prefix ZELIA MOT fits one driver, so there is no doubt which row
    // is returned.
    ui::setModalRunner([](QDialog &d) {
        auto *t = qobject_cast<TForm_ConsultaSoMotorista *>(&d);
        t->Edit_Nome->setText(QStringLiteral("ZELIA MOT"));
        t->Edit_NomeExit();
        return t->BitBtn_Ok->isEnabled() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    // Recognisable starting values, so that an overwritten variable can be told from one left
    // alone.
    QString nome = QStringLiteral("ANTES"), cpf = QStringLiteral("000");
    PesquisaSoMotorista(nome, cpf, operacional);
    EXPECT_EQ(nome.trimmed(), QStringLiteral("ZELIA MOTORISTA"));
    EXPECT_EQ(cpf.trimmed(), QStringLiteral("900.000.000-01"));

    ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
    nome = QStringLiteral("ANTES");
    cpf = QStringLiteral("000");
    PesquisaSoMotorista(nome, cpf, operacional);
    EXPECT_EQ(nome, QStringLiteral("ANTES"));
    EXPECT_EQ(cpf, QStringLiteral("000"));
    // The runner is set outside the fixture, so it is cleared here to keep it from answering
    // dialogs in later tests.
    ui::setModalRunner({});
}

} // namespace
