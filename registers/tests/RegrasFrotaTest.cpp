/*
 * Runs the fleet rules over tables of cases with no database or window: plates, CPF and CNPJ keys,
 * vehicle checks, expiry, history texts, inspections and status. The vehicle check gets its lookup
 * of registered people as a callback, so a lambda over a fixed set replaces the server and counts
 * the calls. Where a table drives a test, the input is streamed into the assertion so that a
 * failing row names itself.
 */
#include "registers/RegrasFrota.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace cv::registers;

TEST(RegrasFrota, platesInTheOldAndTheMercosulForm)
{
    // The old form needs its hyphen and the Mercosul form must not have one. Trailing blanks of a
    // padded column are accepted, lower case and an empty mask are not.
    const struct { const char *placa; bool valida; } casos[] = {
        {"ABC-1234", true}, {"BRA2E19", true}, {"BRA2E19   ", true}, {"ABC1234", false}, {"ABC-12E4", false},
        {"AB1-1234", false}, {"abc-1234", false}, {"BRA-2E19", false}, {"BRA2EE9", false}, {"   -    ", false}, {"", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(PlacaValida(QString::fromLatin1(c.placa)), c.valida) << c.placa;
}

TEST(RegrasFrota, keysTypedIntoTheCnpjMask)
{
    // The digits of the first row, 11144477735, are regrouped from the CNPJ mask into
    // 111.444.777-35; a key already in its own layout comes back unchanged.
    const struct { const char *digitada, *guardada, *tipo; bool cpf; } casos[] = {
        {"11.144.477/735 -  ", "111.444.777-35", "AMBOS", true},   // eleven digits in the CNPJ mask
        {"11.444.777/0001-61", "11.444.777/0001-61", "PROPRIETARIO", false},
        {"111.444.777-35", "111.444.777-35", "AMBOS", true},
    };
    for (const auto &c : casos) {
        const QString chave = ChaveDigitada(QString::fromLatin1(c.digitada));
        EXPECT_EQ(chave, QString::fromLatin1(c.guardada)) << c.digitada;
        // The type and the CPF test take the converted key, not the typed text: a CPF gives AMBOS,
        // a CNPJ gives PROPRIETARIO.
        EXPECT_EQ(TipoPelaChave(chave), QString::fromLatin1(c.tipo)) << c.digitada;
        EXPECT_EQ(ChaveDeCpf(chave), c.cpf) << c.digitada;
    }
}

TEST(RegrasFrota, personSaveNeedsAValidCnpjOrCpf)
{
    // Each refused masked number differs from its accepted twin in the last check digit only. For
    // 111444777 the weighted sums are 162 and 204, remainders 8 and 6 by 11, hence the digits 3
    // and 5.
    const struct { const char *chave; bool ok; } casos[] = {
        {"111.444.777-35", true}, {"111.444.777-36", false}, {"11.444.777/0001-61", true}, {"11.444.777/0001-62", false},
        {"11144477735", false},   // unmasked keys are never stored
        {"   .   .   -  ", false}, {"", false},
    };
    for (const auto &c : casos) {
        const Recusa r = ValidaMotoristaProprietario(QString::fromLatin1(c.chave));
        EXPECT_EQ(r.ok(), c.ok) << c.chave;
        // A blank key gets the same message and field as a wrong one, so the key is mandatory
        // here, unlike the driver of a vehicle.
        if (!c.ok) {
            EXPECT_EQ(r.mensagem, "CNPJ ou CPF Está Incorreto, favor Verificar");
            EXPECT_EQ(r.campo, "CnpjCpf");
        }
    }
}

TEST(RegrasFrota, vehicleSaveChecksInOrder)
{
    const QSet<QString> cadastrados{"11.444.777/0001-61", "111.444.777-35"};
    int consultas = 0;
    // The callback receives the key alone, so one set serves owners and drivers; the message tells
    // which of the two was missing.
    const auto existe = [&](const QString &k) {
        ++consultas;
        return cadastrados.contains(k);
    };
    const char *incorreto = "CNPJ ou CPF Está Incorreto, favor Verificar";
    // An empty message and field mean the vehicle is accepted. 123.456.789-09 has correct check
    // digits but is not in the set, so it gets past the digit check and fails on the lookup.
    const struct { const char *placa, *proprietario, *motorista, *mensagem, *campo; } casos[] = {
        {"ABC-1234", "11.444.777/0001-61", "111.444.777-35", "", ""},
        {"BRA2E19", "11.444.777/0001-61", "111.444.777-35", "", ""},
        {"BRA2E19", "11.444.777/0001-61", "   .   .   -  ", "", ""},          // no driver: blank CPF mask
        {"BRA2E19", "11.444.777/0001-61", "  .   .   /    -  ", "", ""},      // ... or blank CNPJ mask
        {"BRA2E19", "11.444.777/0001-61", "", "", ""},
        {"ABC1234", "11.444.777/0001-61", "111.444.777-35", "Placa do Veículo inválida", "Placa"},
        {"ABC-1234", "11.444.777/0001-62", "111.444.777-35", incorreto, "Proprietario"},
        {"ABC-1234", "11.444.777/0001-61", "111.444.777-36", incorreto, "Motorista"},
        {"ABC-1234", "111.444.777-35", "123.456.789-09", "Cnpf-Cpf digitado não é um Motorista cadastrado", "Motorista"},
        {"ABC-1234", "123.456.789-09", "111.444.777-35", "Cnpf-Cpf digitado não é um Proprietario cadastrado", "Proprietario"},
        // the owner is checked before the driver even when both are unknown
        {"ABC-1234", "123.456.789-09", "123.456.789-09", "Cnpf-Cpf digitado não é um Proprietario cadastrado", "Proprietario"},
    };
    for (const auto &c : casos) {
        const Recusa r = ValidaVeiculo({QString::fromLatin1(c.placa), QString::fromLatin1(c.proprietario), QString::fromLatin1(c.motorista)}, existe);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem)) << c.placa << " " << c.proprietario << " " << c.motorista;
        EXPECT_EQ(r.campo, QString::fromLatin1(c.campo)) << c.placa << " " << c.proprietario << " " << c.motorista;
    }
    // an empty driver is never looked up
    consultas = 0;
    // The table above has already raised the counter, hence the reset. The one call left is the
    // owner's.
    ValidaVeiculo({"ABC-1234", "11.444.777/0001-61", "   .   .   -  "}, existe);
    EXPECT_EQ(consultas, 1);
}

TEST(RegrasFrota, documentExpiryAgainstTheServerDate)
{
    // The current date is an argument, so the result does not depend on the clock of the machine.
    const QDate hoje(2026, 5, 10);
    EXPECT_TRUE(DocumentoVencido(hoje, hoje));   // only a later date is still valid
    EXPECT_FALSE(DocumentoVencido(hoje.addDays(1), hoje));
    EXPECT_TRUE(DocumentoVencido(hoje.addDays(-1), hoje));
    // A missing expiry date counts as expired.
    EXPECT_TRUE(DocumentoVencido(QDate(), hoje));
}

TEST(RegrasFrota, historyTextsKeepTheirWidths)
{
    EXPECT_EQ(ObservacaoDeAtivacao("JOAO "), "VEICULO ATIVADO PELO USUARIO JOAO");
    // The fixed text takes 29 characters and the login 13, which makes 42.
    EXPECT_EQ(ObservacaoDeAtivacao("ADMINISTRADOR").size(), 42);
    // The limit of 15 applies to the login, not to the whole text: this one ends at 44 characters
    // and the inactivation text at 46.
    EXPECT_EQ(ObservacaoDeAtivacao("UMLOGINCOMQUINZE"), "VEICULO ATIVADO PELO USUARIO UMLOGINCOMQUINZ");
    EXPECT_EQ(ObservacaoDeInativacao("UMLOGINCOMQUINZE"), "VEICULO INATIVADO PELO USUARIO UMLOGINCOMQUINZ");
    // The whole text is cut at 20 characters, so a ten-digit number loses the end of "da filial
    // 01" while a short one keeps its branch.
    EXPECT_EQ(VinculoDoCheckList("1734567890", "01"), "1734567890, da filia");
    EXPECT_EQ(VinculoDoCheckList("12", "02"), "12, da filial 02");
}

TEST(RegrasFrota, inspectionFailsOnlyOnConditionsThatFailTheVehicle)
{
    const CondicaoAvaliada pneuRuim{"INADEQUADO", "SIM"}, pneuBom{"ADEQUADO", "SIM"}, limpezaRuim{"INADEQUADO", "NAO"};
    // Both halves must hold for a failure: the condition is INADEQUADO and it is marked SIM as one
    // that fails the vehicle.
    EXPECT_EQ(SituacaoDaAvaliacao({pneuRuim, limpezaRuim}), "REPROVADO");
    EXPECT_EQ(SituacaoDaAvaliacao({pneuBom, limpezaRuim}), "APROVADO");
    EXPECT_EQ(SituacaoDaAvaliacao({pneuBom, {"INADEQUADO  ", "SIM "}}), "REPROVADO");   // padded columns
    // With no conditions there is nothing to fail on, so the result is approval.
    EXPECT_EQ(SituacaoDaAvaliacao({}), "APROVADO");
}

TEST(RegrasFrota, vehicleStatusFromItsLatestDeliveryList)
{
    // The first two numbers add up to the total and the last two to what was delivered: 2+1 of 4+2
    // is exactly half, which already counts as "+ 50 %". "NAO" wins over whatever the list says,
    // and a list in another situation gives an empty status.
    const struct { UltimaRelacao r; const char *ativo, *status; } casos[] = {
        {{false, {}, 0, 0, 0, 0}, "SIM", "Nunca Carregou"},
        {{true, "DOCUMENTO IMPRESSO", 4, 2, 2, 1}, "SIM", "+ 50 % Entregue"},   // 3 of 6
        {{true, "DOCUMENTO IMPRESSO", 4, 2, 2, 0}, "SIM", "Carregado"},         // 2 of 6
        {{true, "DOCUMENTO IMPRESSO", 4, 2, 2, 1}, "NAO", "Inativo"},
        {{true, "BAIXADA", 3, 0, 3, 0}, "SIM", "Vazio"},
        {{true, "EM DIGITACAO", 3, 0, 0, 0}, "SIM", ""},
        {{false, {}, 0, 0, 0, 0}, "NAO", "Inativo"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(StatusDoVeiculo(c.r, QString::fromLatin1(c.ativo)), QString::fromUtf8(c.status)) << c.status;
}
