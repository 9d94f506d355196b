// The rules of billing by manifest over values: who picks any destination, the report's kinds
// and order columns, and the lists the chosen manifests make.
#include "billing/RegrasDoManifesto.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv::billing;
using namespace cv::billing::manifesto;

namespace {

// The level rule and the login rule are separate: MASTER passes with level 1, and JOSE passes once
// his level is 9.
TEST(RegrasDoManifesto, AnyDestinationOnlyForTheTwoSpecialUsersAndLevelNine)
{
    struct Caso { const char *login, *nivel; bool qualquer; };
    // The login is compared with its case, so "master" is refused where "MASTER" passes, and an
    // empty level counts as not being nine.
    for (const Caso &c : {Caso{"MASTER", "1", true}, Caso{"ADMINISTRADOR", "1", true}, Caso{"JOSE", "9", true}, Caso{"JOSE", "3", false},
                          Caso{"master", "1", false}, Caso{"JOSE", "", false}}) {
        SCOPED_TRACE(std::string(c.login) + "/" + c.nivel);
        EXPECT_EQ(escolheQualquerDestino(QLatin1String(c.login), QLatin1String(c.nivel)), c.qualquer);
    }
}

TEST(RegrasDoManifesto, KindsAndOrderColumnsComeFromFixedTables)
{
    // The look-up returns an optional, dereferenced here without a check because F, N and T must
    // be known. An unknown letter such as X gives an empty one, so a caller has to test it first.
    EXPECT_EQ(textoDoTipo(*tipoDoRelatorio(QStringLiteral("F"))), "SOMENTE FATURADOS");
    EXPECT_EQ(textoDoTipo(*tipoDoRelatorio(QStringLiteral("N"))), "SOMENTE NAO FATURADOS");
    EXPECT_EQ(textoDoTipo(*tipoDoRelatorio(QStringLiteral("T"))), "FATURADOS E NAO FATURADOS");
    EXPECT_FALSE(tipoDoRelatorio(QStringLiteral("X")));
    const QStringList colunas{QStringLiteral("C.Conhecimento"), QStringLiteral("C.CnpjResponsavelPeloFrete"), QStringLiteral("R.RazaoSocial"),
                              QStringLiteral("FG.Descricao"), QStringLiteral("R.Condicao"), QStringLiteral("C.CifFob")};
    // An assertion that stops the test, because the loop below indexes six entries.
    ASSERT_EQ(ordensDeSaida().size(), 6);
    // The two added spaces show that the column is found even when the chosen text carries
    // trailing blanks.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(colunaDaOrdem(ordensDeSaida()[i] + QStringLiteral("  ")), colunas[i]);
    // The look-up takes the text shown to the user. A column name is not a key, and a known column
    // with "desc" behind it is not a known column.
    EXPECT_FALSE(colunaDaOrdem(QStringLiteral("R.RazaoSocial")));
    EXPECT_FALSE(colunaConhecida(QStringLiteral("R.RazaoSocial desc")));
    // the kinds' joins: inner for invoiced only, left and "is null" for not invoiced
    const QString f = instrucaoDoRelatorio(TipoDoRelatorio::Faturados, QStringLiteral("C.CifFob"));
    EXPECT_TRUE(f.contains(QStringLiteral("inner join CONTARECEBERCONHECIMENTO")));
    // The chosen column comes first, then bill and branch, so rows with an equal CifFob still come
    // out in a fixed order.
    EXPECT_TRUE(f.endsWith(QStringLiteral("Order by C.CifFob, C.Conhecimento, C.FilialLancamento")));
    // The order column is pasted into the statement as text, so a value outside the fixed table
    // must not reach it.
    const QString n = instrucaoDoRelatorio(TipoDoRelatorio::NaoFaturados, QStringLiteral("x; drop table CLIENTE"));
    EXPECT_TRUE(n.contains(QStringLiteral("left join CONTARECEBER CR")));
    EXPECT_TRUE(n.contains(QStringLiteral("CR.Empresa is null")));
    EXPECT_FALSE(n.contains(QStringLiteral("drop")));
    EXPECT_FALSE(instrucaoDoRelatorio(TipoDoRelatorio::Todos, QStringLiteral("R.Condicao")).contains(QStringLiteral("is null")));
}

// The branch is the same for every bill built here, so the control number alone tells two bills
// apart.
ConhecimentoDoManifesto conhecimento(const char *controle, const char *pagador, const char *empresa = "01")
{
    ConhecimentoDoManifesto k;
    k.conhecimento.filialLancamento = QStringLiteral("01");
    k.conhecimento.controle = QLatin1String(controle);
    k.conhecimento.empresa = QLatin1String(empresa);
    k.conhecimento.cnpjResponsavelPeloFrete = QLatin1String(pagador);
    k.pagador.razaoSocial = QStringLiteral("NOME ") + QLatin1String(pagador);
    k.pagador.prazo = 28;
    return k;
}

TEST(RegrasDoManifesto, ChosenManifestsListEachPayerAndEachBillOnce)
{
    ManifestoEscolhido m1, m2, m3;
    m1.conhecimentos = {conhecimento("1", "A"), conhecimento("2", "B")};
    m2.conhecimentos = {conhecimento("3", "A"), conhecimento("2", "B")};   // bill 2 on both
    m3.conhecimentos = {conhecimento("4", "C")};
    // Payer C occurs on this manifest alone, so a C in the result would mean that the choice was
    // ignored.
    m3.escolhido = false;
    ManifestoEscolhido m4;
    m4.conhecimentos = {conhecimento("5", "A", "02")};   // the payer's bill of another company
    // Payers are told apart by company and CNPJ together: A and B of company 01 come first, then A
    // again for company 02.
    const ListasDoManifesto l = listasDosManifestos({m1, m2, m3, m4});
    ASSERT_EQ(l.pagadores.size(), 3);
    EXPECT_EQ(l.pagadores[0].cnpj, "A");
    EXPECT_EQ(l.pagadores[0].prazo, 28);
    EXPECT_EQ(l.pagadores[1].cnpj, "B");
    EXPECT_EQ(l.pagadores[2].empresa, "02");
    QStringList controles;
    for (const ConhecimentoDaGeracao &k : l.conhecimentos)
        controles << k.controle;
    // Bills keep the order of first appearance. The second bill 2 is dropped, and bill 4 stays out
    // with its unchosen manifest.
    EXPECT_EQ(controles, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")}));
    EXPECT_TRUE(listasDosManifestos({m3}).pagadores.isEmpty());
}

} // namespace
