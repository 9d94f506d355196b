// CnhHistorico through the in-process server and the real wire, on SQLite or a fresh PostgreSQL
// database: the six-text form and the paper letter's corrections, worded on the server with its
// clock and the session's login, all lines or none, and the menu right it asks.
#include "appserver/db/Database.h"
#include "cte/CartaDeCorrecaoRegras.h"
#include "cte/tests/ServidorNoBanco.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Stamped on the letter's lines by the server, so the expected text starts with "17/12/2026
// 14:05:09"; the one-digit minute and second also check the zero padding.
const QDateTime kAgoraDaCarta(QDate(2026, 12, 17), QTime(14, 5, 9));

// Each test starts with one bill, control 77 of branch 02, with no history, and a profile that
// holds the customer-service menu row. Tests swap that row with direito, make the remote call with
// chama and read the outcome from the table with historico, so reply and stored lines are checked
// apart.
class CnhHistoricoNoServidor : public cte::teste::ServidorNoBanco {
protected:
    CnhHistoricoNoServidor() : ServidorNoBanco("cvcnhhist_") {}
    void SetUp() override
    {
        ServidorNoBanco::SetUp();
        // A skip in the base SetUp returns only from that function, so it is asked again here
        // before f and db are used.
        if (IsSkipped())
            return;
        f->setClock(kAgoraDaCarta);
        db->exec(QStringLiteral("DELETE FROM ConhecimentoHistoricoNova"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // The bill was entered by branch 02 while the expected history lines say 01, so a line's
        // Filial is not copied from the bill's FilialLancamento.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CifFob) VALUES ('02', '000000000077', '01', '02', '01', 'UNI', "
                                "'00000077', 'CIF')"));
        direito(QStringLiteral("Form_SAC"));
    }
    // Replaces menu row 1470 of profile 0001. The delete comes first, so a test may call it
    // repeatedly without piling up rows, and an empty form leaves the profile without the row.
    void direito(const QString &form)
    {
        db->exec(QStringLiteral("DELETE FROM PerfisAcessos WHERE Filial='01' AND CodigoDoPerfil='0001' AND Id='1470'"));
        if (!form.isEmpty())
            db->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                                    "VALUES ('01', '0001', '1470', '0000', 'Atendimento', 'Operacional', :F)"),
                     {data::Param{QStringLiteral("F"), form}});
    }
    // The text is a QVariant because the same third argument carries either a plain text or a
    // packet of corrections. A refusal leaves here as data::RemoteError.
    QVariant chama(const QVariant &texto, const QString &controle = QStringLiteral("000000000077"))
    {
        return f->broker(remote::identity::Operacional)
            .appServer()
            .call(QStringLiteral("CnhHistorico"),
                  {QStringLiteral("02"), controle, texto, QString(), QString(), QStringLiteral("SIM")});
    }
    // The bill's history: user and text of each line in the order written.
    QStringList historico()
    {
        // Sorted by Sequencia because the tests compare the order of the lines too. User and
        // branch are trimmed, the text is not, so a stray blank in it shows.
        const data::DataPacket p = db->query(QStringLiteral("SELECT Usuario, Filial, Historico FROM ConhecimentoHistoricoNova "
                                                            "WHERE FilialLancamento='02' AND Controle='000000000077' ORDER BY Sequencia"));
        QStringList linhas;
        for (const data::Row &r : p.rows)
            linhas << r.value(0).toString().trimmed() + u'|' + r.value(1).toString().trimmed() + u'|' + r.value(2).toString();
        return linhas;
    }

};

QVariant pacote(const QList<cte::CorrecaoDaCarta> &c) { return QVariant::fromValue(cte::pacoteDaCarta(c)); }

} // namespace

TEST_F(CnhHistoricoNoServidor, theSixTextFormWritesTheTextAsGivenUnderTheSessionsLogin)
{
    // No date or wording is added in this form: the stored text equals the argument, and only user
    // and branch come from the session.
    EXPECT_TRUE(chama(QStringLiteral("LIGOU O CLIENTE")).toBool());
    EXPECT_EQ(historico(), QStringList{QStringLiteral("JOAO|01|LIGOU O CLIENTE")});
}

TEST_F(CnhHistoricoNoServidor, aLettersCorrectionsAreWordedOnTheServerInTheGivenOrder)
{
    // a text field, then a value field, code 07 before 06 as the screen lists them
    EXPECT_TRUE(chama(pacote({{7, QStringLiteral("VENDA")}, {6, QStringLiteral("123.456")}, {28, QStringLiteral("150,00")}})).toBool());
    // The call sends just a code and a text per correction; login, branch and time in this prefix
    // are the server's.
    const QString inicio = QStringLiteral("JOAO|01|17/12/2026 14:05:09 - ");
    // Codes 7 and 6 are worded "Foi realizada" and the value field 28 "Foi emitido", so the
    // sentence depends on the kind of field.
    EXPECT_EQ(historico(),
              (QStringList{inicio + QString::fromUtf8("Foi realizada Carta Correção pelo usuário JOAO e retificado o campo "
                                                      "Natur.Operação com a seguinte descrição: VENDA"),
                           inicio + QString::fromUtf8("Foi realizada Carta Correção pelo usuário JOAO e retificado o campo "
                                                      "Nº de Inscr. Est. com a seguinte descrição: 123.456"),
                           inicio + QString::fromUtf8("Foi emitido Carta Correção pelo usuário JOAO e retificado o campo "
                                                      "Valor do Frete com a seguinte descrição: 150,00")}));
}

TEST_F(CnhHistoricoNoServidor, aRefusedLetterWritesNoLine)
{
    QList<cte::CorrecaoDaCarta> dez, onze;
    // The first ten fields of the table go to dez with texts C0 to C9, the eleventh to onze as
    // C10; joining them below makes onze eleven long.
    for (int i = 0; i < 11; ++i)
        (i < 10 ? dez : onze) << cte::CorrecaoDaCarta{cte::kCamposDaCarta[i].codigo, QStringLiteral("C%1").arg(i)};
    onze = dez + onze;
    // Four good corrections stand before the bad one, so a server that wrote line by line before
    // checking would leave four lines behind.
    QList<cte::CorrecaoDaCarta> semTexto = dez.mid(0, 4), codigoDesconhecido = dez.mid(0, 4);
    // Two blanks rather than a zero-length text: blank counts as empty.
    semTexto << cte::CorrecaoDaCarta{45, QStringLiteral("  ")};
    codigoDesconhecido << cte::CorrecaoDaCarta{46, QStringLiteral("X")};
    // The last case sends the ten valid corrections, so only the bill's number can cause its
    // refusal, and its code differs from that of bad input.
    const struct {
        const char *caso;
        QList<cte::CorrecaoDaCarta> correcoes;
        QString controle, codigo;
    } casos[] = {
        {"none", {}, QStringLiteral("000000000077"), QStringLiteral("input")},
        {"eleven", onze, QStringLiteral("000000000077"), QStringLiteral("input")},
        {"an empty text after four good ones", semTexto, QStringLiteral("000000000077"), QStringLiteral("input")},
        {"an unknown code after four good ones", codigoDesconhecido, QStringLiteral("000000000077"), QStringLiteral("input")},
        {"no such bill", dez, QStringLiteral("000000000078"), QStringLiteral("not-found")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Caught by hand rather than with EXPECT_THROW so that the error's code can be compared as
        // well.
        try {
            chama(pacote(c.correcoes), c.controle);
            ADD_FAILURE() << "accepted";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), c.codigo);
        }
        // The history read is that of bill 77 in each case, so for the unknown bill 78 this shows
        // that nothing landed on the existing one.
        EXPECT_TRUE(historico().isEmpty());
    }
    // ten are the most a letter holds, and all ten go
    chama(pacote(dez));
    // The refused cases left the history empty, so the ten lines come from this call alone.
    EXPECT_EQ(historico().size(), 10);
}

TEST_F(CnhHistoricoNoServidor, aUserWithoutTheCustomerServiceOrLetterRowIsRefused)
{
    const struct {
        const char *caso;
        QString form;
        bool aceito;
    } casos[] = {
        {"customer-service row", QStringLiteral("Form_SAC"), true},
        {"the letter's own row", QStringLiteral("Form_CartaCorrecao"), true},
        {"another screen's row", QStringLiteral("Form_ImpressaoCTe"), false},
        {"no row", QString(), false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        direito(c.form);
        // Emptied for each case, so that the count below speaks of this case's call only.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoHistoricoNova"));
        bool aceito = true;
        try {
            chama(pacote({{1, QStringLiteral("NOVA RAZAO")}}));
        } catch (const data::RemoteError &) {
            aceito = false;
        }
        EXPECT_EQ(aceito, c.aceito);
        // The reply alone would not do: a refusal must leave no line and an accepted letter of one
        // correction exactly one.
        EXPECT_EQ(historico().size(), c.aceito ? 1 : 0);
    }
}
