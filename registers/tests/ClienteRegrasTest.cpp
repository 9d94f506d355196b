/*
 * Pins the rules that decide whether a client record may be saved and how its fields are rewritten
 * on the way, together with the helpers around them for key layouts, zero padding, user rights,
 * installation-specific parts and the map address. The save functions take the record by
 * reference, change it in place and return a result with the go-ahead, a message, the field at
 * fault and warnings, so the tests look at both the result and the record. Expected texts are
 * compared exactly, accents included, so rewording a message breaks a test. Installation names,
 * user names and the SIM/NAO switch are passed in as arguments.
 */
#include "registers/ClienteRegras.h"

#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace cv::registers;

namespace {

// One row of the full-register table: the record before the rules, the branch's SIM/NAO switch,
// the expected verdict, and the fields as the rules should leave them. The last four columns count
// only when gravar is true.
struct CasoDeGravacao {
    const char *nome;
    ClienteGravacao entrada;
    const char *aceitaCnpjErrado;
    bool gravar;
    const char *mensagem;
    const char *campo;
    const char *inscricao;       // after the rules
    const char *classificacao;
    const char *cobranca;
    const char *grupo;
};

} // namespace

TEST(ClienteRegras, saveRulesByPersonKindKeyStateRegistrationAndTerms)
{
    // 61.234.567/0001-17 and 123.456.789-09 are right; 110.042.490.114 is a right SP registration
    const CasoDeGravacao casos[] = {
        {"cnpj exempt needs no registration check", {"61.234.567/0001-17", "ISENTO", "SP", "FATURADO", "BANCO", "002", "353", ""},
         "NAO", true, "", "", "ISENTO", "353", "BANCO", "002"},
        {"cnpj with a right registration", {"61.234.567/0001-17", "110.042.490.114", "SP", "FATURADO", "BANCO", "002", "353", ""},
         "NAO", true, "", "", "110.042.490.114", "353", "BANCO", "002"},
        {"cnpj with a registration wrong for the state", {"61.234.567/0001-17", "110.042.490.115", "SP", "FATURADO", "BANCO", "002", "353", ""},
         "NAO", false, "Inscrição inválida para o Estado SP", "Inscricao", "110.042.490.115", "353", "BANCO", "002"},
        {"the same registration is wrong in another state", {"61.234.567/0001-17", "110.042.490.114", "MG", "FATURADO", "BANCO", "002", "353", ""},
         "NAO", false, "Inscrição inválida para o Estado MG", "Inscricao", "110.042.490.114", "353", "BANCO", "002"},
        {"cpf is always exempt with classification 357", {"123.456.789-09", "110.042.490.115", "SP", "FATURADO", "BANCO", "002", "353", ""},
         "NAO", true, "", "", "ISENTO", "357", "BANCO", "002"},
        {"cash client pays at the counter in group 001", {"61.234.567/0001-17", "ISENTO", "SP", "A VISTA", "BANCO", "005", "353", ""},
         "NAO", true, "", "", "ISENTO", "353", "CARTEIRA", "001"},
        {"wrong cnpj refused at save", {"61.234.567/0001-18", "ISENTO", "SP", "FATURADO", "BANCO", "002", "353", ""},
         "NAO", false, "CNPJ ou CPF Está Incorreto, favor Verificar", "Cnpj", "ISENTO", "353", "BANCO", "002"},
        {"wrong cnpj accepted when the branch accepts it", {"61.234.567/0001-18", "ISENTO", "SP", "FATURADO", "BANCO", "002", "353", ""},
         "SIM", true, "", "", "ISENTO", "353", "BANCO", "002"},
        {"empty key accepted when the branch accepts wrong keys", {"  .   .   /    -  ", "ISENTO", "SP", "FATURADO", "BANCO", "002", "353", ""},
         "SIM", true, "", "", "ISENTO", "357", "BANCO", "002"},
        {"empty key typed is refused", {"  .   .   /    -  ", "ISENTO", "SP", "FATURADO", "BANCO", "002", "353", ""},
         "NAO", false, "CNPJ ou CPF Está Incorreto, favor Verificar", "Cnpj", "ISENTO", "353", "BANCO", "002"},
    };
    for (const auto &k : casos) {
        // The rules rewrite their argument and the table is const, so each row works on its own
        // copy.
        ClienteGravacao c = k.entrada;
        // The last argument switches route number padding; false keeps it out of these cases.
        const ResultadoGravacao r = RegrasDeGravacaoDoCliente(c, QString::fromLatin1(k.aceitaCnpjErrado), false);
        EXPECT_EQ(r.gravar, k.gravar) << k.nome;
        // The messages hold accented letters stored as UTF-8, which fromLatin1 would garble; the
        // other columns are plain ASCII.
        EXPECT_EQ(r.mensagem, QString::fromUtf8(k.mensagem)) << k.nome;
        EXPECT_EQ(r.campo, QString::fromLatin1(k.campo)) << k.nome;
        // After a refusal the record's contents are not part of what is checked, so the remaining
        // columns of such rows prove nothing.
        if (!r.gravar)
            continue;
        EXPECT_EQ(c.inscricao, QString::fromLatin1(k.inscricao)) << k.nome;
        EXPECT_EQ(c.classificacaoFiscal, QString::fromLatin1(k.classificacao)) << k.nome;
        EXPECT_EQ(c.cobranca, QString::fromLatin1(k.cobranca)) << k.nome;
        EXPECT_EQ(c.faturamentoGrupo, QString::fromLatin1(k.grupo)) << k.nome;
    }
}

// The key is checked again at save only when the user typed or changed it and the branch refuses
// wrong keys: a new client's automatic proposal (max + 1, rarely with right check digits) and a
// stored client's key, imported or saved while wrong keys were accepted, pass.
TEST(ClienteRegras, keyCheckedAtSaveOnlyWhenTypedOrChanged)
{
    const QString recusa = QStringLiteral("CNPJ ou CPF Está Incorreto, favor Verificar");
    // Crosses the key's origin with the branch switch. The same wrong key, ending in 18, is
    // refused only as Digitada with NAO; Automatica and Inalterada let it through.
    struct Caso { const char *nome; OrigemDaChave origem; const char *chave; const char *aceita; bool gravar; };
    const Caso casos[] = {
        {"new, typed wrong, NAO", OrigemDaChave::Digitada, "61.234.567/0001-18", "NAO", false},
        {"new, typed wrong, SIM", OrigemDaChave::Digitada, "61.234.567/0001-18", "SIM", true},
        {"new, typed right, NAO", OrigemDaChave::Digitada, "61.234.567/0001-17", "NAO", true},
        {"new, automatic proposal, NAO", OrigemDaChave::Automatica, "61.234.567/0001-18", "NAO", true},
        {"new, automatic proposal, SIM", OrigemDaChave::Automatica, "61.234.567/0001-18", "SIM", true},
        {"edit, stored key unchanged, NAO", OrigemDaChave::Inalterada, "61.234.567/0001-18", "NAO", true},
        {"edit, stored key unchanged, SIM", OrigemDaChave::Inalterada, "61.234.567/0001-18", "SIM", true},
        {"edit, key changed to a wrong one, NAO", OrigemDaChave::Digitada, "61.234.567/0001-19", "NAO", false},
        {"edit, key changed to a wrong one, SIM", OrigemDaChave::Digitada, "61.234.567/0001-19", "SIM", true},
        {"new, empty key typed, SIM", OrigemDaChave::Digitada, "", "SIM", true},
        {"new, empty key typed, NAO", OrigemDaChave::Digitada, "", "NAO", false},
    };
    for (const Caso &k : casos) {
        // The other fields are fixed at values that pass, so a refusal can come only from the key.
        ClienteGravacao c{QString::fromLatin1(k.chave), "ISENTO", "SP", "FATURADO", "BANCO", "002", "353", "", k.origem};
        const ResultadoGravacao r = RegrasDeGravacaoDoCliente(c, QString::fromLatin1(k.aceita), false);
        EXPECT_EQ(r.gravar, k.gravar) << k.nome;
        // An accepted save must also leave the message empty, not just set gravar.
        EXPECT_EQ(r.mensagem, k.gravar ? QString() : recusa) << k.nome;
    }
}

TEST(ClienteRegras, routeNumberIsPaddedOnlyWhereTheInstallationAsks)
{
    // This one record is carried through the whole test, and each step sets numeroDoRoteiro again
    // before calling the rules.
    ClienteGravacao c{"61.234.567/0001-17", "ISENTO", "SP", "FATURADO", "BANCO", "001", "353", "7"};
    // The trailing space in the installation name must not stop it from matching; 7 then becomes
    // 007.
    EXPECT_TRUE(RegrasDeGravacaoDoCliente(c, "NAO", ClientePadronizaRoteiro("VRK TRANSPORTES ")).avisos.isEmpty());
    EXPECT_EQ(c.numeroDoRoteiro, "007");
    c.numeroDoRoteiro = "A1";
    // A route number that isn't numeric doesn't block the save: it is replaced by 000 and reported
    // through avisos.
    const ResultadoGravacao r = RegrasDeGravacaoDoCliente(c, "NAO", true);
    EXPECT_TRUE(r.gravar);
    EXPECT_EQ(r.avisos, QStringList{"Utilize apenas números para este campo!"});
    EXPECT_EQ(c.numeroDoRoteiro, "000");
    c.numeroDoRoteiro = " ";   // empty is not a number either
    EXPECT_EQ(RegrasDeGravacaoDoCliente(c, "NAO", true).avisos, QStringList{"Utilize apenas números para este campo!"});
    EXPECT_EQ(c.numeroDoRoteiro, "000");
    c.numeroDoRoteiro = "9";
    // This installation doesn't ask for padding, so 9 stays as typed.
    RegrasDeGravacaoDoCliente(c, "NAO", ClientePadronizaRoteiro("GESTROVA"));
    EXPECT_EQ(c.numeroDoRoteiro, "9");
}

TEST(ClienteRegras, basicRegisterSaveRules)
{
    // A classification holding only a space counts as missing.
    ClienteGravacao semClassificacao{"61.234.567/0001-17", "ISENTO", "SP", "", "", "", " ", ""};
    ResultadoGravacao r = RegrasDeGravacaoBasica(semClassificacao, true, "NAO");
    EXPECT_FALSE(r.gravar);
    EXPECT_EQ(r.mensagem, "Infome a Classificacao Fiscal deste Cliente");

    // unlike the full register, a CPF's registration goes through the state check too
    ClienteGravacao cpf{"123.456.789-09", "110.042.490.115", "SP", "", "", "", "353", ""};
    r = RegrasDeGravacaoBasica(cpf, true, "NAO");
    EXPECT_FALSE(r.gravar);
    EXPECT_EQ(r.mensagem, "Inscrição inválida para o Estado SP");

    // The check digits should be 09, so 00 makes the key wrong. The empty registration becomes
    // ISENTO even though the save is refused, and the two calls further down reuse the record in
    // that state.
    ClienteGravacao errado{"123.456.789-00", "", "SP", "", "", "", "353", ""};
    r = RegrasDeGravacaoBasica(errado, true, "NAO");
    EXPECT_EQ(r.mensagem, "Cnpj/Cpf do Remetente não é válido!");
    EXPECT_EQ(errado.inscricao, "ISENTO");
    // Either way out is enough for the same wrong key: the second argument false turns the key
    // check off, and SIM accepts the key with the check on.
    EXPECT_TRUE(RegrasDeGravacaoBasica(errado, false, "NAO").gravar);
    EXPECT_TRUE(RegrasDeGravacaoBasica(errado, true, "SIM").gravar);
}

TEST(ClienteRegras, keyLayouts)
{
    EXPECT_TRUE(ChaveEhCpf("123.456.789-09"));
    EXPECT_FALSE(ChaveEhCpf("61.234.567/0001-17"));
    // Both keys are padded with spaces to twenty characters, so the kind has to be told from the
    // content, not from the raw length.
    EXPECT_FALSE(ChaveEhCnpjNaGravacao("123.456.789-09      "));
    EXPECT_TRUE(ChaveEhCnpjNaGravacao("61.234.567/0001-17  "));

    // Up to eleven digits are zero-filled on the left into a CPF, and twelve or more into a CNPJ:
    // 123 becomes 00000000123, then 000.000.001-23. Check digits play no part in the layout, a
    // masked key comes back unchanged, and empty text stays empty instead of turning into zeros.
    const struct { const char *texto, *chave; } basicos[] = {
        {"12345678909", "123.456.789-09"},
        {"123", "000.000.001-23"},
        {"123.456.789-09", "123.456.789-09"},
        {"61234567000117", "61.234.567/0001-17"},
        {"961234567000117", "61.234.567/0001-17"},   // fifteen digits keep the rightmost fourteen
        {"123456789012", "00.123.456/7890-12"},
        {"", ""},
    };
    for (const auto &b : basicos)
        EXPECT_EQ(ChaveDoCadastroBasico(QString::fromLatin1(b.texto)), QString::fromLatin1(b.chave)) << b.texto;
}

TEST(ClienteRegras, storeNumbersAndContactMasks)
{
    // Starts as false so that the first EXPECT_TRUE proves the call set it.
    bool ok = false;
    EXPECT_EQ(NumeroComZeros("12", 10, &ok), "0000000012");
    EXPECT_TRUE(ok);
    // One letter voids the whole number: the result is ten zeros, not the leading 1 padded.
    EXPECT_EQ(NumeroComZeros("1A", 10, &ok), "0000000000");
    EXPECT_FALSE(ok);
    EXPECT_TRUE(ContatoSemMascaraDeTelefone("E-MAIL COTAÇÃO"));
    EXPECT_TRUE(ContatoSemMascaraDeTelefone("DATA DE NASCIMENTO "));
    EXPECT_FALSE(ContatoSemMascaraDeTelefone("TELEFONE DE COLETA"));
    EXPECT_FALSE(ContatoSemMascaraDeTelefone("CELULAR"));
}

TEST(ClienteRegras, rightsOverBranchAndSellers)
{
    EXPECT_TRUE(FilialDoClienteAutomatica("JOAO", "1"));
    EXPECT_FALSE(FilialDoClienteAutomatica("JOAO", "3"));
    // Same level as JOAO's first case, so the user name alone makes the difference, and it is
    // recognised in lower case.
    EXPECT_FALSE(FilialDoClienteAutomatica("administrador", "1"));
    EXPECT_TRUE(PodeLiberarFilialDoCliente("JOAO", "01", "01"));
    // An ordinary user needs the two branch codes to be equal; MASTER passes with different ones.
    EXPECT_FALSE(PodeLiberarFilialDoCliente("JOAO", "01", "02"));
    EXPECT_TRUE(PodeLiberarFilialDoCliente("MASTER", "01", "02"));
    EXPECT_FALSE(PodeAlterarVendedoresDoCliente("MARIA", "3"));
    EXPECT_TRUE(PodeAlterarVendedoresDoCliente("MARIA", "9"));
}

TEST(ClienteRegras, installationsOutsideTheListsShowNoneOfTheirParts)
{
    // An empty name and a shortened one must match nothing, so a partial name doesn't switch any
    // of these parts on.
    for (const char *n : {"", "TRANSPORTADORA QUALQUER", "VRK"}) {
        EXPECT_FALSE(ClienteMostraLojaERoteiro(n));
        EXPECT_FALSE(ClienteMostraLojaEBandeira(n));
        EXPECT_FALSE(ClienteMostraPercentualIcms(n));
    }
    EXPECT_TRUE(ClienteMostraLojaERoteiro(" PELVENCO "));
    EXPECT_TRUE(ClienteLojaSomenteLeitura("PELVENCO"));
    EXPECT_TRUE(ClienteMostraPercentualIcms("YIX"));
}

TEST(ClienteRegras, mapAddressCarriesTheWholeAddressAsOneEncodedQuery)
{
    // The ampersand in the street is the hard case: left raw, it would end the q parameter and cut
    // off the number and postal code.
    const QString url = EnderecoDoMapa(" SAO PAULO ", "SP", "RUA", "DAS FLORES & CIA", "7", "03101000");
    EXPECT_FALSE(url.contains(' '));
    EXPECT_FALSE(url.contains("& CIA"));
    const QUrl u(url);
    EXPECT_EQ(u.path(), "/maps");
    // Parsing comes before decoding, so an encoded ampersand stays inside the value. QUrlQuery
    // doesn't read a plus sign as a space, so spaces must be percent-encoded for this comparison
    // to hold. The city also loses its outer spaces.
    EXPECT_EQ(QUrlQuery(u).queryItemValue("q", QUrl::FullyDecoded), "SAO PAULO,SP,RUA DAS FLORES & CIA 7,03101000");
}
