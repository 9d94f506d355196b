// The pre-send check list of one bill as a table of bills: the verdict, colour, cause and count
// of each row, the payer already analysed, the redispatch that passes when there is none, the
// state-registration results, the rounding of weight and value, and the status per bill.
#include "cte/CheckListCTe.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// A bill that passes every check.
QVariantMap cteLimpo()
{
    // Tests take this map and change one field at a time, so a new check in verificaCTe needs a
    // passing value here or several tests will fail at once.
    QVariantMap m;
    // Names and values are matched by position: the first name receives the CNPJ, the eleventh the
    // state and the fourteenth the IBGE code. A list must therefore keep this order and have at
    // most fourteen names, with an empty name where the party has no such field.
    auto parte = [&m](const QStringList &nomes, const QString &cnpj, const QString &uf) {
        const QStringList valores = {cnpj, QStringLiteral("110.042.490.114"), QStringLiteral("FANTASIA"), QStringLiteral("RAZAO SOCIAL LTDA"),
                                     QStringLiteral("RUA"), QStringLiteral("DAS FLORES"), QStringLiteral("12"), QStringLiteral("SALA 2"),
                                     QStringLiteral("CENTRO"), QStringLiteral("CAMPINAS"), uf, QStringLiteral("13010-000"),
                                     QStringLiteral("(19)3232-1000"), QStringLiteral("35.095.02")};
        for (qsizetype i = 0; i < nomes.size(); ++i)
            if (!nomes[i].isEmpty())
                m.insert(nomes[i], valores[i]);
    };
    parte({"CnpjRemetente", "InscricaoRemetente", "FantasiaRemetente", "RazaoSocialRemetente", "TipoDeEnderecoRemetente",
           "EnderecoRemetente", "NumeroRemetente", "ComplementoEnderecoRem", "BairroRemetente", "CidadeRetente", "UfRemetente",
           "CepRemetente", "RemetenteFone", "IBGERemetente"},
          QStringLiteral("11.222.333/0001-81"), QStringLiteral("SP"));
    parte({"CnpjDestinatario", "InscricaoDestinatario", "FantasiaDestinatario", "RazaoSocialDestinatario", "TipoDeEnderecoDestinatario",
           "EnderecoDestinatario", "NumeroDestinatario", "ComplementoEnderecoDes", "BairroDestinatario", "CidadeDestinatario",
           "UfDestinatario", "CepDestinatario", "DestinatarioFone", "IBGEDestinatario"},
          QStringLiteral("61.234.567/0001-17"), QStringLiteral("SP"));
    // The payer has no complement and no IBGE field, hence the two empty names. Its CNPJ is the
    // sender's, which is what makes its section count as already analysed. No redispatch field is
    // set at all, and that section then passes.
    parte({"CnpjResponsavelPeloFrete", "InscricaoRFrete", "FatasiaRFrete", "RazaoSocialRFrete", "TipoDeEnderecoRFrete", "EnderecoRFrete",
           "NumeroRFrete", "", "BairroRFrete", "CidadeRFrete", "UfRFrete", "CepRFrete", "RespFreteFone", ""},
          QStringLiteral("11.222.333/0001-81"), QStringLiteral("SP"));
    // The three amounts stay above zero after rounding, since a rounded zero would raise an alert.
    m.insert(QStringLiteral("Volumes"), 3);
    m.insert(QStringLiteral("Peso"), 10.5);
    m.insert(QStringLiteral("ValorDaNota"), 1500.0);
    m.insert(QStringLiteral("Natureza"), QStringLiteral("DIVERSOS"));
    m.insert(QStringLiteral("Especie"), QStringLiteral("CAIXA"));
    return m;
}

// Stands in for the state-registration check and answers 0, which means valid. This keeps the
// results of the other checks independent of the registration numbers used.
int ieValida(const QString &, const QString &) { return 0; }

// The index follows the order of the report: 0 sender, 1 recipient, 2 redispatch, 3 payer, 4
// invoices.
const SecaoDoCheckList &secao(const CheckListDoCTe &c, int i) { return c.secoes.at(i); }

// Finds a row by its exact caption, odd spacing included, as in "Inscr .Estadual", and gives
// nullptr when there is none. The pointer leads into the section passed in, so it is valid only as
// long as the check list that owns that section.
const LinhaDoCheckList *linhaCl(const SecaoDoCheckList &s, const char *campo)
{
    for (const LinhaDoCheckList &l : s.linhas)
        if (l.campo == QString::fromUtf8(campo))
            return &l;
    return nullptr;
}

} // namespace

TEST(CheckListCTe, aCleanBillIsApprovedAndTheSectionsHaveTheirRows)
{
    const CheckListDoCTe c = verificaCTe(cteLimpo(), {QStringLiteral("000000000101"), QStringLiteral(" 102 ")}, ieValida);
    ASSERT_EQ(c.secoes.size(), 5);
    // Three parties with fourteen rows each, the payer with twelve because it lacks complement and
    // IBGE code, and seven rows for the invoices.
    const int linhas[] = {14, 14, 14, 12, 7};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(secao(c, i).linhas.size(), linhas[i]) << i;
    EXPECT_EQ(c.erros, 0);
    EXPECT_EQ(c.alertas, 0);
    EXPECT_EQ(c.status, QStringLiteral("CADASTRO APROVADO"));
    EXPECT_EQ(c.corDoStatus, QColor(0, 255, 0));
    // the payer is the sender: already analysed
    for (const LinhaDoCheckList &l : secao(c, 3).linhas) {
        EXPECT_EQ(l.validacao, QString::fromUtf8("JÁ ANALISADO")) << l.campo.toStdString();
        EXPECT_TRUE(l.causa.isEmpty());
    }
    // no redispatch party: every row passes
    for (const LinhaDoCheckList &l : secao(c, 2).linhas)
        EXPECT_EQ(l.validacao, QStringLiteral("OK")) << l.campo.toStdString();
    // Each invoice number is trimmed and followed by a hyphen, the last one too, so 000000000101
    // and " 102 " give 000000000101-102-.
    EXPECT_EQ(linhaCl(secao(c, 4), "Notas(s) Fiscal(is)")->dado, QStringLiteral("000000000101-102-"));
    EXPECT_EQ(linhaCl(secao(c, 4), "Quantidade de Nota")->dado, QStringLiteral("2"));
}

TEST(CheckListCTe, eachFaultGivesItsVerdictColourCauseAndCount)
{
    // muda alters a clean bill, or is empty when the fault lies in the invoice list. secao and
    // campo say which row to look at, while erros, alertas and status refer to the whole check
    // list.
    struct Caso {
        const char *nome;
        std::function<void(QVariantMap &)> muda;
        QStringList notas;
        int secao;
        const char *campo, *validacao, *causa;
        QColor cor;
        int erros, alertas;
        const char *status;
    };
    const QStringList umaNota{QStringLiteral("101")};
    // The returned function keeps its own copy of the value but only the pointer to the field
    // name, which is enough because the names are string literals.
    auto define = [](const char *campo, const QVariant &v) { return [campo, v](QVariantMap &m) { m.insert(QLatin1String(campo), v); }; };
    // The verdict on weight and value uses the rounded number, with halves going to the even side:
    // 0.4 and 0.5 become 0 and raise an alert, 0.6 becomes 1 and passes. Colour and count are
    // independent: an empty nature is red and still only an alert. In the last case the CNPJ alone
    // opens the redispatch section; it passes, the stub accepts the registration, and the twelve
    // other empty fields give 8 errors and 4 alerts.
    const Caso casos[] = {
        {"no invoice counts twice", {}, {}, 4, "Notas(s) Fiscal(is)", "CT-e sem NF-e", "FALHA NO SCHEMA XML", Qt::red, 2, 0, "CADASTRO REPROVADO"},
        {"weight 0.4", define("Peso", 0.4), umaNota, 4, "Peso", "PESO IGUAL A ZERO", "APENAS ALERTA", Qt::black, 0, 1,
         "CADASTRO APROVADO (C/ ALERTA)"},
        {"weight 0.5 rounds to even", define("Peso", 0.5), umaNota, 4, "Peso", "PESO IGUAL A ZERO", "APENAS ALERTA", Qt::black, 0, 1,
         "CADASTRO APROVADO (C/ ALERTA)"},
        {"weight 0.6", define("Peso", 0.6), umaNota, 4, "Peso", "OK", "", Qt::black, 0, 0, "CADASTRO APROVADO"},
        {"value 0.5", define("ValorDaNota", 0.5), umaNota, 4, "Valor Total da Nota", "Valor NF IGUAL A ZERO", "APENAS ALERTA", Qt::black,
         0, 1, "CADASTRO APROVADO (C/ ALERTA)"},
        {"no volumes", define("Volumes", 0), umaNota, 4, "Volumes", "VOLUMES IGUAL A ZERO", "APENAS ALERTA", Qt::black, 0, 1,
         "CADASTRO APROVADO (C/ ALERTA)"},
        {"empty nature: red but an alert", define("Natureza", QString()), umaNota, 4, "Natureza", "NÃO INFORMADO", "FALHA NO SCHEMA XML",
         Qt::red, 0, 1, "CADASTRO APROVADO (C/ ALERTA)"},
        {"blank nature is content", define("Natureza", QStringLiteral("  ")), umaNota, 4, "Natureza", "OK", "", Qt::black, 0, 0,
         "CADASTRO APROVADO"},
        {"CEP of 7", define("CepRemetente", QStringLiteral(" 1301000 ")), umaNota, 0, "CEP", "CEP INVÁLIDO", "FALHA NO SCHEMA XML", Qt::red,
         1, 0, "CADASTRO REPROVADO"},
        {"CEP by length only", define("CepRemetente", QStringLiteral("ABCDEFGH")), umaNota, 0, "CEP", "OK", "", Qt::black, 0, 0,
         "CADASTRO APROVADO"},
        {"IBGE of seven plain digits", define("IBGERemetente", QStringLiteral("3509502")), umaNota, 0, "Código IBGE", "IBGE INVÁLIDO",
         "REJEIÇÃO DO CT-e", Qt::red, 1, 0, "CADASTRO REPROVADO"},
        {"wrong CNPJ", define("CnpjDestinatario", QStringLiteral("61.234.567/0001-18")), umaNota, 1, "CNPJ", "CNPJ INCORRETO",
         "REJEIÇÃO DO CT-e", Qt::red, 1, 0, "CADASTRO REPROVADO"},
        {"unmasked CNPJ", define("CnpjDestinatario", QStringLiteral("61234567000117")), umaNota, 1, "CNPJ", "CNPJ INCORRETO",
         "REJEIÇÃO DO CT-e", Qt::red, 1, 0, "CADASTRO REPROVADO"},
        {"no trade name", define("FantasiaRemetente", QStringLiteral("  ")), umaNota, 0, "Fantasia", "NÃO INFORMADO", "REJEIÇÃO DO CT-e",
         Qt::red, 1, 0, "CADASTRO REPROVADO"},
        {"no district", define("BairroDestinatario", QString()), umaNota, 1, "Bairro", "NÃO INFORMADO", "FALHA NO SCHEMA XML", Qt::red, 1,
         0, "CADASTRO REPROVADO"},
        {"a redispatch party is checked", define("CnpjRedespacho", QStringLiteral("61.234.567/0001-17")), umaNota, 2, "Razão Social",
         "NÃO INFORMADO", "FALHA NO SCHEMA XML", Qt::red, 8, 4, "CADASTRO REPROVADO"},
    };
    for (const Caso &c : casos) {
        // A fresh bill for each case, so one fault never carries over into the next.
        QVariantMap m = cteLimpo();
        // Calling an empty std::function throws, and the case without invoices has none.
        if (c.muda)
            c.muda(m);
        const CheckListDoCTe r = verificaCTe(m, c.notas, ieValida);
        const LinhaDoCheckList *l = linhaCl(secao(r, c.secao), c.campo);
        ASSERT_NE(l, nullptr) << c.nome;
        EXPECT_EQ(l->validacao, QString::fromUtf8(c.validacao)) << c.nome;
        EXPECT_EQ(l->causa, QString::fromUtf8(c.causa)) << c.nome;
        EXPECT_EQ(l->cor, c.cor) << c.nome;
        // The totals cover all five sections, so they also show that the change had no effect on
        // rows other than the expected ones.
        EXPECT_EQ(r.erros, c.erros) << c.nome;
        EXPECT_EQ(r.alertas, c.alertas) << c.nome;
        EXPECT_EQ(r.status, QLatin1String(c.status)) << c.nome;
    }
}

TEST(CheckListCTe, fourEmptyOptionalSenderFieldsGiveAYellowApprovalWithAlert)
{
    // These four fields count one alert each when empty and no error, so the bill stays approved
    // and only its text and colour change.
    QVariantMap m = cteLimpo();
    for (const char *campo : {"TipoDeEnderecoRemetente", "NumeroRemetente", "ComplementoEnderecoRem", "RemetenteFone"})
        m.insert(QLatin1String(campo), QString());
    const CheckListDoCTe r = verificaCTe(m, {QStringLiteral("1")}, ieValida);
    EXPECT_EQ(r.erros, 0);
    EXPECT_EQ(r.alertas, 4);
    EXPECT_EQ(r.status, QStringLiteral("CADASTRO APROVADO (C/ ALERTA)"));
    EXPECT_EQ(r.corDoStatus, QColor(Qt::yellow));
    for (const char *campo : {"Tipo Endereço", "Número", "Complemento", "Telefone"}) {
        const LinhaDoCheckList *l = linhaCl(secao(r, 0), campo);
        EXPECT_EQ(l->validacao, QString::fromUtf8("NÃO INFORMADO")) << campo;
        EXPECT_EQ(l->cor, QColor(Qt::black)) << campo;
        EXPECT_EQ(l->causa, QStringLiteral("APENAS ALERTA")) << campo;
    }
}

TEST(CheckListCTe, aPayerOtherThanBothPartiesIsCheckedAndAnEmptyOneFails)
{
    // An empty CNPJ equals neither the sender's nor the recipient's, so the payer is checked on
    // its own. Its other fields are still filled, which leaves the CNPJ as the single error.
    QVariantMap m = cteLimpo();
    m.insert(QStringLiteral("CnpjResponsavelPeloFrete"), QString());
    CheckListDoCTe r = verificaCTe(m, {QStringLiteral("1")}, ieValida);
    EXPECT_EQ(linhaCl(secao(r, 3), "CNPJ")->validacao, QStringLiteral("CNPJ INCORRETO"));
    EXPECT_EQ(r.erros, 1);
    m.insert(QStringLiteral("CnpjResponsavelPeloFrete"), QStringLiteral(" 61.234.567/0001-17 "));   // the recipient, trimmed
    r = verificaCTe(m, {QStringLiteral("1")}, ieValida);
    EXPECT_EQ(linhaCl(secao(r, 3), "CNPJ")->validacao, QString::fromUtf8("JÁ ANALISADO"));
    EXPECT_EQ(r.erros, 0);
}

TEST(CheckListCTe, stateRegistrationResultsAndTheRealCheck)
{
    struct Caso {
        int resultado;
        const char *validacao, *causa;
        int erros;
    };
    // Only 1 counts as an error. Results other than 0 and 1, here 2 and -1, leave the row with the
    // texts VALIDAÇÃO and CAUSA and add nothing to the error count.
    const Caso casos[] = {{0, "OK", "", 0}, {1, "I.E INVÁLIDA", "REJEIÇÃO DO CT-e", 1}, {2, "VALIDAÇÃO", "CAUSA", 0}, {-1, "VALIDAÇÃO", "CAUSA", 0}};
    for (const Caso &c : casos) {
        QStringList chamadas;
        // The replacement check records what it was asked, showing that the registration is passed
        // with its punctuation and together with the party's state. The list is new in each round,
        // so it holds the calls of one check list.
        const CheckListDoCTe r = verificaCTe(cteLimpo(), {QStringLiteral("1")}, [&](const QString &ie, const QString &uf) {
            chamadas << ie + u'/' + uf;
            return c.resultado;
        });
        const LinhaDoCheckList *l = linhaCl(secao(r, 0), "Inscr .Estadual");
        EXPECT_EQ(l->validacao, QString::fromUtf8(c.validacao)) << c.resultado;
        EXPECT_EQ(l->causa, QString::fromUtf8(c.causa)) << c.resultado;
        // sender and recipient only: no redispatch, the payer already analysed
        EXPECT_EQ(r.erros, 2 * c.erros) << c.resultado;
        EXPECT_EQ(chamadas, QStringList({"110.042.490.114/SP", "110.042.490.114/SP"}));
    }
    // the real check: a valid SP registration passes, a changed digit fails
    QVariantMap m = cteLimpo();
    // Without a third argument verificaCTe uses its built-in check, so this is where the
    // registration in cteLimpo must really be valid for SP.
    EXPECT_EQ(verificaCTe(m, {QStringLiteral("1")}).erros, 0);
    m.insert(QStringLiteral("InscricaoRemetente"), QStringLiteral("110.042.490.115"));
    EXPECT_EQ(linhaCl(secao(verificaCTe(m, {QStringLiteral("1")}), 0), "Inscr .Estadual")->validacao, QString::fromUtf8("I.E INVÁLIDA"));
}

TEST(CheckListCTe, pagesOneBillEachWithItsOwnStatus)
{
    // The last check digit is changed from 1 to 0. The payer keeps the original CNPJ, so it no
    // longer equals the sender and is checked on its own, and passes.
    QVariantMap ruim = cteLimpo();
    ruim.insert(QStringLiteral("CnpjRemetente"), QStringLiteral("11.222.333/0001-80"));
    // Each page carries its bill's number, date, remarks and finished check list. The verdict is
    // computed before the pages are built, bill by bill, so no count is shared between them.
    PaginaDoCheckList a{QStringLiteral("000000000001"), QDateTime(QDate(2026, 12, 17), QTime(9, 0)), QStringLiteral("FRAGIL"),
                        verificaCTe(ruim, {QStringLiteral("1")}, ieValida)};
    PaginaDoCheckList b{QStringLiteral("000000000002"), QDateTime(QDate(2026, 12, 17), QTime(9, 5)), QString(),
                        verificaCTe(cteLimpo(), {QStringLiteral("1")}, ieValida)};
    // an error on the first bill never reaches the second
    EXPECT_EQ(a.verificacao.status, QStringLiteral("CADASTRO REPROVADO"));
    EXPECT_EQ(b.verificacao.status, QStringLiteral("CADASTRO APROVADO"));
    const EmitenteDoCheckList e{QStringLiteral("TRANSPORTES TESTE LTDA"), QStringLiteral("11.222.333/0001-81"), QStringLiteral("RUA"),
                                QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("CENTRO"), QStringLiteral("CAMPINAS"),
                                QStringLiteral("SP"), QStringLiteral("13010-000")};
    const print::PageDocument doc = paginasDoCheckList(e, {a, b}, QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    ASSERT_EQ(doc.pages.size(), 2);
    EXPECT_FALSE(doc.setup.landscape);
    // With CV_SHOTS set to a folder, the pages are also written there as a PDF to look at; the
    // outcome of the test does not depend on it.
    if (qEnvironmentVariableIsSet("CV_SHOTS"))
        print::exportPdf(doc, qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/checklist-cte.pdf"));
    // contains() on a list compares whole entries, so each text below must be printed as one
    // piece: CENTRO-CAMPINAS-SP is the issuer's district, city and state joined into a single
    // text.
    const QStringList t1 = doc.pages[0].texts(), t2 = doc.pages[1].texts();
    for (const char *s : {"Relatório de Validação do CT-e junto ao SEFAZ", "TRANSPORTES TESTE LTDA", "CNPJ Emitente", "000000000001",
                          "CADASTRO REPROVADO", "DADOS DO REMETENTE", "DADOS DA(S) NOTA(S) FISCAL(IS)", "OBSERVAÇÕES", "FRAGIL", "LEGENDA",
                          "CADASTRO APROVADO (COM ALERTA)", "CNPJ INCORRETO", "CENTRO-CAMPINAS-SP"})
        EXPECT_TRUE(t1.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(t2.contains(QStringLiteral("CADASTRO APROVADO")));
    EXPECT_TRUE(t2.contains(QStringLiteral("000000000002")));
    // The first page showed this verdict, so its absence here proves that the second page was
    // drawn from its own bill's rows.
    EXPECT_FALSE(t2.contains(QStringLiteral("CNPJ INCORRETO")));
}
