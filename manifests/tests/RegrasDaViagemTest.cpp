// The trip rules without a window: typed bill numbers, bar codes, the blank second plate, the
// MDF-e states that bind a manifest, the history texts and the trip search by mode.
#include "manifests/Instalacao.h"
#include "manifests/RegrasDaViagem.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <gtest/gtest.h>

using namespace cv::manifests;

// The number is trimmed and padded with zeros to eight digits, and a text that is not a number is
// refused with an empty optional. The ZURA series, itself compared trimmed, skips both steps and
// keeps what was typed, letters included.
TEST(RegrasDaViagem, billNumbersArePaddedExceptZura)
{
    // The optional tells a refused number apart from an accepted one; a blank number is accepted
    // and becomes eight zeros.
    struct Caso {
        const char *numero, *serie;
        std::optional<QString> esperado;
    };
    const Caso casos[] = {
        {"123", "UNI", QStringLiteral("00000123")},
        {"  123  ", "UNI", QStringLiteral("00000123")},
        {"123456789", "UNI", QStringLiteral("123456789")},   // never cut
        {"", "UNI", QStringLiteral("00000000")},
        {"0012ab", "ZURA", QStringLiteral("0012ab")},
        {" 77 ", "ZURA ", QStringLiteral("77")},
        {"12A", "UNI", std::nullopt},
        {"abc", "", std::nullopt},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(numeroDoConhecimento(QLatin1String(c.numero), QLatin1String(c.serie)), c.esperado) << c.numero << "/" << c.serie;
}

// The key is cut by position: two characters of branch, then up to twelve of control. A short code
// is neither padded nor refused, so 0300012 gives 03 and 00012, and an empty code gives two empty
// parts.
TEST(RegrasDaViagem, barCodeSplitsBranchAndControl)
{
    struct Caso {
        const char *codigo, *filial, *controle;
    };
    const Caso casos[] = {
        {"01000000000123", "01", "000000000123"},
        {"0200000000012399", "02", "000000000123"},   // what follows character 14 is not the key
        {"0300012", "03", "00012"},
        {"0", "0", ""},
        {"", "", ""},
    };
    for (const Caso &c : casos) {
        const ChaveDoConhecimento k = chaveDoCodigoDeBarras(QLatin1String(c.codigo));
        EXPECT_EQ(k.filialLancamento, QLatin1String(c.filial)) << c.codigo;
        EXPECT_EQ(k.controle, QLatin1String(c.controle)) << c.codigo;
    }
}

// An input mask left unfilled still returns its hyphen, so blanks around a lone hyphen count as no
// plate. One typed letter group is enough to make it a plate, even when the digits are missing.
TEST(RegrasDaViagem, blankSecondPlateMeansNone)
{
    EXPECT_TRUE(semSegundaPlaca(QStringLiteral("   -    ")));
    EXPECT_TRUE(semSegundaPlaca(QString()));
    EXPECT_TRUE(semSegundaPlaca(QStringLiteral("        ")));
    EXPECT_FALSE(semSegundaPlaca(QStringLiteral("ABC-1234")));
    EXPECT_FALSE(semSegundaPlaca(QStringLiteral("ABC-    ")));
}

// Two questions about the same code: whether it ties the manifest, and the narrower one of whether
// the document is still in force. Code 101 answers yes to the first and no to the second.
TEST(RegrasDaViagem, mdfeStatesThatBindTheManifest)
{
    // The last entry carries a trailing blank, so the code has to be trimmed before it is
    // compared.
    for (const char *c : {"100", "101", "102", "103", "104", "105", "135", "100 "})
        EXPECT_TRUE(mdfeVinculaOManifesto(QLatin1String(c))) << c;
    // Neighbours and lookalikes: 099 and 106 lie just outside the run, while 10 and 1000 catch a
    // comparison by prefix.
    for (const char *c : {"", "000", "099", "106", "200", "997", "1000", "10"})
        EXPECT_FALSE(mdfeVinculaOManifesto(QLatin1String(c))) << c;
    // cancelled (101) and closed (135) no longer stop the trip's cancellation
    for (const char *c : {"100", "103", "104", "105"})
        EXPECT_TRUE(mdfeEmVigor(QLatin1String(c))) << c;
    for (const char *c : {"101", "135", "000", "200", "997", ""})
        EXPECT_FALSE(mdfeEmVigor(QLatin1String(c))) << c;
}

// Three guards read the same code and are independent, so each row states all three answers.
// Refusing a bill does not imply refusing its removal: 997 and 999 do the first and not the
// second.
TEST(RegrasDaViagem, mdfeStatusGuardsOfTheEmissionScreen)
{
    struct Caso {
        const char *codigo;
        bool recusaInclusao, recusaRetirada, podeCancelar;
    };
    // "101" and "135" are frozen like "100"-"105"; "997" takes no bill and is not cancelled twice
    const Caso casos[] = {{"", false, false, true},       {"000", false, false, true},  {"100", true, true, false},
                          {"101", true, true, false},     {"104", true, true, false},   {"105", true, true, false},
                          {"135", true, true, false},     {"200", false, false, true},  {"215", false, false, true},
                          {"700", false, false, true},    {"997", true, false, false},  {"999", true, false, false},
                          {" 215 ", false, false, true},  {"106", false, false, false}};
    // The row for 106 shows that the guards are not opposites of one another: it refuses neither
    // adding nor removing, yet does not allow cancelling. The padded 215 must answer exactly like
    // the plain one.
    for (const Caso &k : casos) {
        const QString c = QLatin1String(k.codigo);
        EXPECT_EQ(mdfeRecusaInclusao(c), k.recusaInclusao) << k.codigo;
        EXPECT_EQ(mdfeRecusaRetirada(c), k.recusaRetirada) << k.codigo;
        EXPECT_EQ(mdfePodeCancelarAntesDoEnvio(c), k.podeCancelar) << k.codigo;
    }
}

// The test runs the unusual way round: the bill's situation is looked for inside the waiting
// texts, so the fragment AGUARDANDO passes on its own.
TEST(RegrasDaViagem, boardingSituationIsContainedInTheWaitingTexts)
{
    for (const char *s : {"AGUARDANDO EMBARQUE", "AGUARDANDO ENTREGA", " AGUARDANDO ENTREGA ", "AGUARDANDO"})
        EXPECT_TRUE(situacaoPermiteEmbarque(QLatin1String(s))) << s;
    // A blank situation needs its own refusal, since an empty text is contained in any other. The
    // comparison is case sensitive, as the lower-case entry shows.
    for (const char *s : {"", "   ", "BAIXADO", "EM VIAGEM", "EM ENTREGA", "aguardando embarque"})
        EXPECT_FALSE(situacaoPermiteEmbarque(QLatin1String(s))) << s;
}

// Each state is written as text and read back, so adding a state means extending both directions.
TEST(RegrasDaViagem, situationTextsRoundTrip)
{
    // The added blanks stand for a padded column value; the reader must trim before it compares.
    for (auto s : {SituacaoDaViagem::AguardandoLiberacao, SituacaoDaViagem::ViagemLiberada, SituacaoDaViagem::ViagemRecebida,
                   SituacaoDaViagem::Cancelado})
        EXPECT_EQ(situacaoDaViagem(texto(s) + QStringLiteral("   ")), s);
    for (auto s : {SituacaoDeEmbarque::AguardandoEmbarque, SituacaoDeEmbarque::AguardandoEntrega, SituacaoDeEmbarque::Baixado,
                   SituacaoDeEmbarque::EmViagem, SituacaoDeEmbarque::EmEntrega})
        EXPECT_EQ(situacaoDeEmbarque(texto(s)), s);
    // The literals are checked as well because the round trip alone would still pass if writer and
    // reader were changed together, while the rows already stored keep the old text.
    EXPECT_EQ(texto(SituacaoDeEmbarque::EmViagem), "EM VIAGEM");
    EXPECT_EQ(texto(SituacaoDoManifesto::AguardandoImpressao), "AGUARDANDO IMPRESSAO");
    // An unknown or empty text gives no state at all, instead of falling back to some default one.
    EXPECT_FALSE(situacaoDaViagem(QStringLiteral("ABERTA")).has_value());
    EXPECT_FALSE(situacaoDeEmbarque(QString()).has_value());
}

// The sentences are built by plain substitution after trimming each part: the branch "01 " prints
// as 01 directly before the hyphen.
TEST(RegrasDaViagem, historyTextsKeepEmptyParts)
{
    EXPECT_EQ(historicoRetiradaDoConhecimento(QStringLiteral("01 "), QStringLiteral("00000012"), QStringLiteral("00000034")),
              QStringLiteral("CT-e foi Excluido na Viagem nº 01-00000012 / Manifesto nº 00000034 e Disponibilizado para "
                             "Embarque Novamente."));
    // With nothing to insert, the hyphen and the spaces around the parts remain, which is why two
    // blanks follow the last "nº".
    EXPECT_EQ(historicoExclusaoDoManifesto({}, {}, {}),
              QStringLiteral("Manifesto Excluido - CT-e foi Excluido na Viagem nº - / Manifesto nº  e Disponibilizado para "
                             "Embarque Novamente."));
    EXPECT_EQ(historicoExclusaoDaViagem(QStringLiteral("01"), QStringLiteral("00000012")),
              QStringLiteral("Viagem Excluída - CT-e foi Excluido na Viagem nº 01-00000012 e Disponibilizado para Embarque "
                             "Novamente."));
    // The control number loses its trailing blank here too, and the line break belongs to the
    // message.
    EXPECT_EQ(recusaViagemComContrato(QStringLiteral("01"), QStringLiteral("000000000007 ")),
              QStringLiteral("Não Deletar esta Viagem, existe Contrato de Frete referente a mesma ...\nOBS: Para exluir esta "
                             "viagem, esclua primeir o Contrato de Frete número 01-000000000007"));
}

// For each mode the table gives the end of the statement and the values in the order of P0, P1 and
// so on. Only the number, driver and plate modes use the typed text; the other two are given an
// empty one.
TEST(RegrasDaViagem, eachSearchModeHasItsConditionAndParameters)
{
    const QDate ini(2026, 12, 1), fim(2026, 12, 17);
    struct Caso {
        ModoDePesquisa modo;
        const char *texto, *condicao;
        QVariantList valores;
    };
    // Both ends are passed at midnight in this search; the manifest print search further down
    // carries the end of the last day instead.
    const QVariant di = QDateTime(ini, QTime(0, 0)), df = QDateTime(fim, QTime(0, 0));
    // The typed text is prepared by mode: " 42" is padded to 00000042, while the driver and the
    // plate only lose their blanks.
    const Caso casos[] = {
        {ModoDePesquisa::NumeroDaViagem, " 42", "V.Filial=:P0 and V.NumeroDaViagem=:P1", {"01", "00000042"}},
        {ModoDePesquisa::AguardandoLiberacao, "", "V.Filial=:P0 and V.Situacao=:P1", {"01", "AGUARDANDO LIBERACAO"}},
        {ModoDePesquisa::Motorista, "123.456.789-00 ", "V.Filial=:P0 and V.Motorista=:P1 and V.Emissao>=:P2 and V.Emissao<=:P3",
         {"01", "123.456.789-00", di, df}},
        {ModoDePesquisa::Placa, "ABC-1234 ", "V.Filial=:P0 and V.Placa=:P1 and V.Emissao>=:P2 and V.Emissao<=:P3",
         {"01", "ABC-1234", di, df}},
        {ModoDePesquisa::Periodo, "", "V.Filial=:P0 and V.Emissao>=:P1 and V.Emissao<=:P2", {"01", di, df}},
    };
    for (const Caso &c : casos) {
        const PesquisaDeViagem p = pesquisaDeViagem(c.modo, QStringLiteral("01"), QLatin1String(c.texto), ini, fim);
        // Comparing the end of the statement also shows that nothing, such as an ordering, follows
        // the condition.
        EXPECT_TRUE(p.sql.endsWith(QLatin1String(c.condicao))) << p.sql.toStdString();
        EXPECT_TRUE(p.sql.startsWith(QLatin1String("Select V.Filial,V.NumeroDaViagem,V.Placa,V.SegundaPlaca,V.Emissao")));
        // The loop below indexes the parameters by the expected count, so a different size has to
        // stop the test first.
        ASSERT_EQ(p.params.size(), c.valores.size()) << c.condicao;
        for (int i = 0; i < c.valores.size(); ++i) {
            // Name and position must agree, since the condition refers to the values as :P0, :P1
            // and so on.
            EXPECT_EQ(p.params[i].name, QStringLiteral("P%1").arg(i));
            EXPECT_EQ(p.params[i].value, c.valores[i]) << c.condicao << " P" << i;
        }
    }
    // A number that cannot be read raises an exception here, unlike numeroDoConhecimento, which
    // answers with an empty optional. Callers have to catch it.
    EXPECT_THROW(pesquisaDeViagem(ModoDePesquisa::NumeroDaViagem, QStringLiteral("01"), QStringLiteral("12X"), ini, fim),
                 cv::shell::ErroDeConversao);
}

// The typed text is wrapped in % so that it is found anywhere in the column, and its own %, _ and
// backslash are escaped so that they match only themselves.
TEST(RegrasDaViagem, likePatternEscapesItsWildcards)
{
    EXPECT_EQ(contemLiteral(QStringLiteral("LONA")), QStringLiteral("%LONA%"));
    // Without the C++ escapes, 50%_A\B becomes %50\%\_A\\B%. The backslash needs doubling as well,
    // or it would escape the character after it. The pattern relies on the statement treating
    // backslash as the LIKE escape character.
    EXPECT_EQ(contemLiteral(QStringLiteral("50%_A\\B")), QStringLiteral("%50\\%\\_A\\\\B%"));
}

// Each predicate compares the trade name from the configuration, trimmed and as a whole: the
// padded name still matches, while the same name with a word added switches nothing on.
TEST(RegrasDaViagem, installationPredicates)
{
    // One configuration serves all rows, and only the name changes between them, so the answers
    // can depend on nothing else.
    cv::shell::TConfig c;
    struct Caso {
        const char *nome;
        // The default lets a row leave out the last answer when it is false.
        bool peso, layout9998, outraFilial, rota = false;
    };
    const Caso casos[] = {{"JLM", true, false, false, true},  {" ZNQ ", true, true, false},  {"CALVENTO", true, false, false},
                          {"STEVIRA", false, false, true},    {"FENDRAL", false, false, true}, {"ZNQ LTDA", false, false, false},
                          {"", false, false, false}};
    for (const Caso &k : casos) {
        c.NomeFantasia = QLatin1String(k.nome);
        EXPECT_EQ(instalacao::alteraPesoDoConhecimento(c), k.peso) << k.nome;
        EXPECT_EQ(instalacao::manifestoNoLayout9998(c), k.layout9998) << k.nome;
        EXPECT_EQ(instalacao::embarcaConhecimentoDeOutraFilial(c), k.outraFilial) << k.nome;
        EXPECT_EQ(instalacao::sempreConfereRotaDoCTe(c), k.rota) << k.nome;
    }
}

#include "manifests/DestinosPorDireito.h"

// All destinations go to the two built-in logins, to the levels 3 and 9 tested here, and to a user
// whose chosen origin is the branch of the session. Others get that branch alone.
TEST(DestinosPorDireito, theDestinationListFollowsTheUsersRights)
{
    const QStringList filiais{QStringLiteral("01-SP"), QStringLiteral("02-RJ"), QStringLiteral("03-STS")};
    // The entry for all destinations leads the full list only; a restricted user is not offered
    // it.
    const QStringList todos = QStringList{QStringLiteral("TODOS OS DESTINOS")} + filiais;
    struct Caso {
        const char *login, *nivel, *origem, *sessao;
        QStringList esperado;
    };
    // A level that is blank or not a number gives no extra right and raises no error. The
    // session's code picks the entry that starts with it, so code 07, which has no entry, leaves
    // the list empty.
    const Caso casos[] = {
        {"MASTER", "1", "02-RJ", "01", todos},
        {"ADMINISTRADOR", "", "03-STS", "01", todos},
        {" MASTER ", "0", "02-RJ", "01", todos},            // the login compared trimmed
        {"ANA", "3", "02-RJ", "01", todos},
        {"ANA", " 9 ", "02-RJ", "01", todos},
        {"ANA", "2", "02-RJ", "01", {QStringLiteral("01-SP")}},
        {"ANA", "", "TODAS AS ORIGENS", "01", {QStringLiteral("01-SP")}},
        {"ANA", "X", "02-RJ", "03", {QStringLiteral("03-STS")}},
        {"ANA", "1", "01-SP", "01", todos},                 // the own branch as origin
        {"master", "1", "02-RJ", "01", {QStringLiteral("01-SP")}},   // only the exact built-in logins
        {"ANA", "1", "02-RJ", "07", {}},                    // a branch not in the list
    };
    for (const Caso &c : casos)
        EXPECT_EQ(destinosPermitidos(filiais, QLatin1String(c.origem), QLatin1String(c.login), QLatin1String(c.nivel),
                                     QLatin1String(c.sessao)),
                  c.esperado)
            << c.login << "/" << c.nivel << "/" << c.origem;
    // Builds the code-name entry used in these lists; the blanks around the short name are
    // dropped.
    EXPECT_EQ(entradaDaFilial(QStringLiteral("02"), QStringLiteral(" RJ  ")), "02-RJ");
}

// The period always takes P0 and P1, and the filters present take the next numbers. The
// destination is therefore P2 on its own but P3 after an origin. A blank filter adds neither a
// condition nor a value.
TEST(RegrasDaViagem, printingSearchNarrowsByOriginAndDestination)
{
    struct Caso {
        const char *origem, *destino, *condicao;
        QStringList valores;
    };
    // Only the code in front of the hyphen is bound: 01-SP searches for 01.
    const Caso casos[] = {
        {"", "", "", {}},
        {"", "02-RJ", "and ViaMan.FilialDestino=:P2", {"02"}},
        {"01-SP", "02-RJ", "and ViaMan.Filial=:P2 and ViaMan.FilialDestino=:P3", {"01", "02"}},
        {"01-SP", "", "and ViaMan.Filial=:P2", {"01"}},
    };
    for (const Caso &c : casos) {
        const PesquisaDeViagem p = pesquisaDeManifestos(QLatin1String(c.origem), QLatin1String(c.destino), QDate(2026, 12, 1),
                                                        QDate(2026, 12, 17));
        // The bracket and the space after it are always there, so the filters stand outside the
        // bracketed period condition, and with no filter the statement ends in that space.
        EXPECT_TRUE(p.sql.endsWith(QStringLiteral("and Via.Emissao<=:P1) ") + QLatin1String(c.condicao))) << p.sql.toStdString();
        ASSERT_EQ(p.params.size(), 2 + c.valores.size());
        // the first day from its start, the last one to its end
        EXPECT_EQ(p.params[0].value.toDateTime(), QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
        EXPECT_EQ(p.params[1].value.toDateTime().date(), QDate(2026, 12, 17));
        // Bounded from below only, which leaves the fraction of the last second open.
        EXPECT_GE(p.params[1].value.toDateTime().time(), QTime(23, 59, 59));
        for (int i = 0; i < c.valores.size(); ++i)
            EXPECT_EQ(p.params[2 + i].value.toString(), c.valores[i]);
    }
}

// The MDF-e print search puts its own parameters between the period and the branches, and its
// conditions after a space.
TEST(RegrasDaViagem, periodSearchKeepsTheScreensOwnParametersAndJoint)
{
    // The expected names are listed in order because the screen's own parameter sits third, yet
    // does not use up a number: after Sped1 the branches go on with P2. The values therefore have
    // to be bound by name, not by position.
    struct Caso {
        const char *origem, *destino, *condicao;
        QStringList nomes;
    };
    const Caso casos[] = {
        {"", "", "", {"P0", "P1", "Sped1"}},
        {"", "02-RJ", " and ViaMan.FilialDestino=:P2", {"P0", "P1", "Sped1", "P2"}},
        {"01-SP", "02-RJ", " and ViaMan.Filial=:P2 and ViaMan.FilialDestino=:P3", {"P0", "P1", "Sped1", "P2", "P3"}},
        {"01-SP", "", " and ViaMan.Filial=:P2", {"P0", "P1", "Sped1", "P2"}},
    };
    for (const Caso &c : casos) {
        const PesquisaDeViagem p =
            periodoDeOrigemEDestino(QStringLiteral("Select x from y where (z)"), QLatin1String(c.origem), QLatin1String(c.destino),
                                    QDate(2026, 12, 17), QDate(2026, 12, 17),
                                    {cv::data::Param{QStringLiteral("Sped1"), QStringLiteral("MDF-e")}}, u" ");
        // The joint appears only together with a filter; without one the statement comes back
        // unchanged, with no blank at its end.
        EXPECT_EQ(p.sql, QStringLiteral("Select x from y where (z)") + QLatin1String(c.condicao));
        QStringList nomes;
        for (const cv::data::Param &x : p.params)
            nomes << x.name;
        EXPECT_EQ(nomes, c.nomes) << c.origem << "/" << c.destino;
        // one day: from its start to its end
        EXPECT_EQ(p.params[0].value.toDateTime(), QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
        // The end is exact to the millisecond, so any time stamp within that day is included.
        EXPECT_EQ(p.params[1].value.toDateTime(), QDateTime(QDate(2026, 12, 17), QTime(23, 59, 59, 999)));
        EXPECT_EQ(p.params[2].value.toString(), "MDF-e");
    }
}

// Searching all branches must change one operator and one value and nothing else, in each of the
// five modes.
TEST(RegrasDaViagem, theSearchScreenLooksAtEveryBranch)
{
    for (auto modo : {ModoDePesquisa::NumeroDaViagem, ModoDePesquisa::AguardandoLiberacao, ModoDePesquisa::Motorista,
                      ModoDePesquisa::Placa, ModoDePesquisa::Periodo}) {
        // The text "1" suits all modes, since the number mode would throw on something that is not
        // a number.
        const PesquisaDeViagem propria =
            pesquisaDeViagem(modo, QStringLiteral("01"), QStringLiteral("1"), QDate(2026, 1, 1), QDate(2026, 1, 2));
        const PesquisaDeViagem todas = pesquisaDeViagem(modo, QStringLiteral("01"), QStringLiteral("1"), QDate(2026, 1, 1),
                                                        QDate(2026, 1, 2), AlcanceDaPesquisa::TodasAsFiliais);
        EXPECT_TRUE(propria.sql.contains(QStringLiteral("where V.Filial=:P0")));
        // The expected statement is derived from the own-branch one, so any further difference
        // between the two fails the test.
        EXPECT_EQ(todas.sql, QString(propria.sql).replace(QStringLiteral("V.Filial=:P0"), QStringLiteral("V.Filial like :P0")));
        EXPECT_EQ(propria.params.first().value.toString(), "01");
        // The branch passed in is ignored and replaced by a pattern that matches any branch, while
        // P0 stays in place, so the later parameters keep their numbers.
        EXPECT_EQ(todas.params.first().value.toString(), "%%");
    }
}
