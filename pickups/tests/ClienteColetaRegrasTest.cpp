/*
 * Checks the rules behind the pickup client dialogs as plain functions, with no database or
 * screen. Most tests are tables of typed input and expected outcome: the seed of a new client, the
 * checks on saving, the pickup address that follows the main one, and the search statements. The
 * save rules change the record they are given as well as returning a verdict, so both are
 * compared. The searches are checked as SQL text and parameters only.
 */
#include "pickups/ClienteColetaRegras.h"

#include <gtest/gtest.h>

using namespace cv::pickups;

TEST(ClienteColetaRegras, seedOfANewClientByKindAndCpfMaskByTheDashAtCharacter12)
{
    struct Caso { const char *valor, *tipo; bool cpf; CampoDaSemente campo; };
    // In "123.456.789-01" the dash is the 12th character, while in "11.444.777/0001-61" a 0 stands
    // there, so only the first gets the CPF mask. Mask and field are decided apart: the last case
    // has the mask although its kind fills no field. An empty kind counts as CNPJ.
    const Caso casos[] = {
        {"123.456.789-01", "CNPJ", true, CampoDaSemente::Cnpj},
        {"11.444.777/0001-61", "", false, CampoDaSemente::Cnpj},
        {"(19)3232-4545", "TELEFONE", false, CampoDaSemente::Contato},
        {"LOJA", "FANTASIA", false, CampoDaSemente::Fantasia},
        {"LOJA LTDA", "RAZÃO SOCIAL", false, CampoDaSemente::RazaoSocial},
        {"", "Fornecedor", false, CampoDaSemente::Nenhum},
        {"123.456.789-01", "SIGLA", true, CampoDaSemente::Nenhum},
    };
    for (const Caso &c : casos) {
        const SementeDaInclusao s = sementeDaInclusao(QString::fromUtf8(c.valor), QString::fromUtf8(c.tipo));
        EXPECT_EQ(s.mascaraCpf, c.cpf) << c.valor;
        EXPECT_EQ(s.campo, c.campo) << c.tipo;
    }
    // The kind is compared without the blanks around it, and neither CNPJ nor an empty kind leaves
    // the field open.
    EXPECT_TRUE(cnpjEditavel(" Fornecedor "));
    EXPECT_FALSE(cnpjEditavel("CNPJ"));
    EXPECT_FALSE(cnpjEditavel(""));
}

TEST(ClienteColetaRegras, saveStepsStateRegistrationCpfExemptionAndKey)
{
    // The first five members go in; the others are the verdict, the record's two fields afterwards
    // and the message.
    struct Caso {
        const char *cnpj, *inscricao, *uf, *classificacao;
        bool editando;
        bool gravar;
        const char *inscricaoDepois, *classificacaoDepois, *mensagem;
    };
    const Caso casos[] = {
        {"11.444.777/0001-61", "110042490114", "SP", "353", true, true, "110042490114", "353", ""},
        {"11.444.777/0001-61", "110042490115", "SP", "353", true, false, "110042490115", "353", "Inscrição inválida para o Estado SP"},
        {"11.444.777/0001-61", "0623079040081", "MG", "353", true, true, "0623079040081", "353", ""},
        {"11.444.777/0001-61", "0623079040082", "MG", "353", true, false, "0623079040082", "353", "Inscrição inválida para o Estado MG"},
        // another state's registration is wrong for this one
        {"11.444.777/0001-61", "110042490114", "MG", "353", true, false, "110042490114", "353", "Inscrição inválida para o Estado MG"},
        {"11.444.777/0001-61", "ISENTO", "SP", "353", true, true, "ISENTO", "353", ""},
        {"11.444.777/0001-61", "", "SP", "353", true, true, "ISENTO", "353", ""},
        // a row not in edit is not checked again
        {"11.444.777/0001-61", "110042490115", "SP", "353", false, true, "110042490115", "353", ""},
        // a CPF: no registration check, always exempt and "357"
        {"123.456.789-09", "110042490115", "SP", "353", true, true, "ISENTO", "357", ""},
    };
    for (const Caso &c : casos) {
        // A new record for each case, since regrasDaGravacaoColeta() writes into it: an empty
        // registration comes back as "ISENTO", and a CPF also gets classification "357".
        ClienteColetaGravacao g{QString::fromUtf8(c.cnpj), QString::fromUtf8(c.inscricao), QString::fromUtf8(c.uf),
                                QString::fromUtf8(c.classificacao)};
        const ResultadoDaGravacaoColeta r = regrasDaGravacaoColeta(g, c.editando);
        EXPECT_EQ(r.gravar, c.gravar) << c.cnpj << " " << c.inscricao << " " << c.uf;
        EXPECT_EQ(r.mensagem.toStdString(), c.mensagem) << c.inscricao;
        EXPECT_EQ(r.erro, !c.gravar);
        // The field name matters only on a refusal, where it tells which input was wrong.
        if (!c.gravar)
            EXPECT_EQ(r.campo, "Inscricao");
        // On a refusal the typed registration stays as it was.
        EXPECT_EQ(g.inscricao.toStdString(), c.inscricaoDepois) << c.inscricao;
        EXPECT_EQ(g.classificacaoFiscal.toStdString(), c.classificacaoDepois) << c.cnpj;
    }

    // The check digits decide unless the second argument is "SIM". For 123.456.789 the weighted
    // sums are 210 and 255, with remainders 1 and 2 by 11, which give the digits 0 and 9; so -09
    // is accepted, trailing blanks included, and -01 is not.
    EXPECT_TRUE(cnpjAceito("11.444.777/0001-61", "NAO"));
    EXPECT_FALSE(cnpjAceito("11.444.777/0001-62", "NAO"));
    EXPECT_FALSE(cnpjAceito("123.456.789-01", "NAO"));
    EXPECT_TRUE(cnpjAceito("123.456.789-09  ", "NAO"));
    EXPECT_TRUE(cnpjAceito("11.444.777/0001-62", "SIM"));
}

TEST(ClienteColetaRegras, pickupAddressFollowsTheMainOnlyWhenEmptyOrStillTheSame)
{
    // The main address before the change. The pickup address is compared with this one, not with
    // the new one, to tell whether it was only a copy.
    const EnderecoDeCliente antes{"RUA", "BARAO DE JAGUARA", "CENTRO", "CAMPINAS", "SP", "13015001"};
    EnderecoDeCliente mesma = antes;
    mesma.cidade = "CAMPINAS   ";   // fixed-width fields come back padded
    EnderecoDeCliente outra = antes;
    outra.endereco = "ANDRADE NEVES";
    EXPECT_TRUE(coletaSegueOPrincipal({}, antes));
    EXPECT_TRUE(coletaSegueOPrincipal(mesma, antes));
    EXPECT_FALSE(coletaSegueOPrincipal(outra, antes));
    // The rule is not symmetric: an empty pickup address follows, but a filled one does not follow
    // a main address that was empty.
    EXPECT_FALSE(coletaSegueOPrincipal(antes, {}));

    // the street table's columns in the order the statement reads them
    const EnderecoDeCliente r = enderecoDoLogradouro({"SP", "CAMPINAS", "CENTRO", "RUA", "BARAO DE JAGUARA", "13015001"});
    // The row comes as state, city, district, street type, street and postal code, while the
    // structure starts with the street type; equality with antes shows that each column landed in
    // its own field.
    EXPECT_TRUE(r == antes);
}

TEST(ClienteColetaRegras, searchStatementsTakeTheTextAsAParameterWithItsWildcardsEscaped)
{
    struct Caso { CampoDePesquisa campo; const char *texto; bool incremental; const char *condicao; const char *parametro; };
    // A whole CNPJ is compared with =, so it needs no escape. Names get a % at the end, and one in
    // front too when incremental. The typed 100%_X becomes 100\%\_X%, where only the last % is a
    // wildcard; the doubled backslashes belong to the C++ literal.
    const Caso casos[] = {
        {CampoDePesquisa::Cnpj, "11.444.777/0001-61", false, "where Cnpj = :Cnpj", "11.444.777/0001-61"},
        {CampoDePesquisa::Cnpj, "444", true, "where Cnpj Like :Cnpj ESCAPE '\\'", "%444%"},
        {CampoDePesquisa::Fantasia, "LOJA", false, "where Fantasia Like :Fantaia ESCAPE '\\'", "LOJA%"},
        {CampoDePesquisa::Fantasia, "LOJA", true, "where Fantasia Like :Fantaia ESCAPE '\\'", "%LOJA%"},
        {CampoDePesquisa::RazaoSocial, "100%_X", false, "where RazaoSocial Like :RazaoSocial ESCAPE '\\'", "100\\%\\_X%"},
        {CampoDePesquisa::Sigla, "ABC", true, "where SiglaDoCliente Like :Sigla ESCAPE '\\'", "%ABC%"},
    };
    for (const Caso &c : casos) {
        const PesquisaDeCliente p = pesquisaDeCliente(c.campo, QString::fromUtf8(c.texto), c.incremental);
        EXPECT_TRUE(p.sql.startsWith(QString::fromUtf8(SelecaoDaConsultaDeCliente))) << c.texto;
        EXPECT_TRUE(p.sql.endsWith(QString::fromUtf8(c.condicao))) << p.sql.toStdString();
        // Stops the test before first() is called on an empty list.
        ASSERT_EQ(p.params.size(), 1);
        EXPECT_EQ(p.params.first().value.toString().toStdString(), c.parametro);
        EXPECT_FALSE(p.sql.contains(QString::fromUtf8(c.texto))) << "typed text spliced into " << p.sql.toStdString();
    }
    // the telephone is a pickup contact, compared whole whatever the check box says
    for (bool incremental : {false, true}) {
        const PesquisaDeCliente t = pesquisaDeCliente(CampoDePesquisa::Telefone, "(19)3232-4545", incremental);
        // The number comes first and the contact type second; with incremental on or off the
        // statement is the same and no % is added to the number.
        EXPECT_EQ(t.sql, QString::fromUtf8(ConsultaPorTelefoneDeColeta));
        ASSERT_EQ(t.params.size(), 2);
        EXPECT_EQ(t.params[0].value.toString(), "(19)3232-4545");
        EXPECT_EQ(t.params[1].value.toString(), "TELEFONE DE COLETA");
    }

    struct Escolha { const char *texto; bool aceita; CampoDePesquisa campo; };
    for (const Escolha &e : {Escolha{"", true, CampoDePesquisa::Fantasia}, Escolha{"CNPJ", true, CampoDePesquisa::Cnpj},
                             Escolha{"RAZÃO SOCIAL", true, CampoDePesquisa::RazaoSocial}, Escolha{"SIGLA", true, CampoDePesquisa::Sigla},
                             Escolha{"TELEFONE", true, CampoDePesquisa::Telefone}, Escolha{"NOME", false, CampoDePesquisa::Sigla}}) {
        // Starts as Sigla so that a refused text can be seen to leave it alone: "NOME" returns
        // false and the value is still Sigla. An empty text is accepted and means Fantasia.
        CampoDePesquisa campo = CampoDePesquisa::Sigla;
        EXPECT_EQ(campoDePesquisa(QString::fromUtf8(e.texto), campo), e.aceita) << e.texto;
        EXPECT_EQ(campo, e.campo) << e.texto;
    }
}
