// The entry's place rules without a window: pickup city, zoning postal code, the place buttons'
// refusal, embarkation and redispatch, CFOP with its ICMS remark, and the route cubage statement.
#include "invoices/RegrasDosLocais.h"

#include <gtest/gtest.h>

using namespace cv::invoices;

// The rule gets one flag, the sender's city, the branch's state and the session's city. A sender
// in the branch's own state wins whatever the flag says; outside it, the flag chooses between the
// sender's city and the session's.
TEST(RegrasDosLocais, pickupCityFollowsTheSenderUnlessItIsInAnotherStateAndTheCompanyStaysInItsOwn)
{
    const CidadeUf remetenteSp{QStringLiteral("SP"), QStringLiteral("CAMPINAS")};
    const CidadeUf remetenteRj{QStringLiteral("RJ"), QStringLiteral("NITEROI")};
    const CidadeUf sessao{QStringLiteral("SP"), QStringLiteral("SAO PAULO")};
    struct Caso {
        const char *nome;
        bool foraDoEstado;
        CidadeUf remetente;
        QString esperada;
    } casos[] = {
        {"sender in the branch's state", false, remetenteSp, QStringLiteral("CAMPINAS")},
        {"another state, EfetuaColetaForaDoEstado NAO", false, remetenteRj, QStringLiteral("SAO PAULO")},
        {"another state, EfetuaColetaForaDoEstado SIM", true, remetenteRj, QStringLiteral("NITEROI")},
        {"another state, installation KELBUTO", true, remetenteRj, QStringLiteral("NITEROI")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The third value is the state the sender is compared with, SP in every row. For the RJ
        // sender, a false flag gives the session's SAO PAULO and a true one gives NITEROI. The
        // last two rows pass equal input, because the installation reaches the rule only as the
        // same flag.
        const CidadeUf r = cidadeDaColeta({c.foraDoEstado, c.remetente, QStringLiteral("SP"), sessao});
        EXPECT_EQ(r.cidade, c.esperada);
    }
}

// The postal code has to stay text: turned into a number, 01234567 would lose its leading zero and
// come out with seven digits.
TEST(RegrasDosLocais, zoningPostalCodeKeepsAllEightDigits)
{
    EXPECT_EQ(cepParaSetorizar(QStringLiteral("01234-567")), QStringLiteral("01234567"));
    EXPECT_EQ(cepParaSetorizar(QStringLiteral("01234567")), QStringLiteral("01234567"));
    // QString compares a null and an empty string as equal, so this holds for either kind of empty
    // result.
    EXPECT_EQ(cepParaSetorizar(QString()), QString());
}

// An empty result means the places may still be changed; a filled one carries the message to show,
// with the bill's status at its end.
TEST(RegrasDosLocais, placeButtonsAreRefusedOnceTheBillIsPastWaiting)
{
    EXPECT_FALSE(recusaDosLocais(QStringLiteral("AGUARDANDO IMPRESSAO")));
    EXPECT_FALSE(recusaDosLocais(QStringLiteral("AGUARDANDO AGRUPAR")));
    const auto r = recusaDosLocais(QStringLiteral("DOCUMENTO IMPRESSO"));
    // Has to stop the test here, because the next line dereferences the result.
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, QStringLiteral("Este documento não pode ser alterado! Motivo: DOCUMENTO IMPRESSO"));
}

// A bill waits for delivery when the new branch is the current one or "FR", and for embarkation
// when it is another branch. The redispatch lookup has its own table below.
TEST(RegrasDosLocais, embarkationStatusAndAutomaticRedispatchFollowTheDestinationBranch)
{
    struct Embarque {
        const char *atual, *nova, *situacao;
    } embarques[] = {
        {"01", "01", "AGUARDANDO ENTREGA"},
        {"01", "05", "AGUARDANDO EMBARQUE"},
        {"01", "FR", "AGUARDANDO ENTREGA"},
    };
    for (const Embarque &e : embarques) {
        SCOPED_TRACE(e.nova);
        EXPECT_EQ(situacaoDoEmbarque(QLatin1String(e.atual), QLatin1String(e.nova)), QLatin1String(e.situacao));
    }
    // The lookup needs the setting to be SIM once trimmed. The installation flag matters only when
    // the destination equals the session's branch: "01" to "01" is looked up with the flag off and
    // skipped with it on, while "01" to "05" is looked up either way.
    struct Redespacho {
        const char *automatico;
        bool cabrunel;
        const char *sessao, *nova;
        bool procura;
    } redespachos[] = {
        {"SIM", false, "01", "01", true},      // destination equal to the session branch elsewhere
        {"SIM", true, "01", "01 ", false},     // ... not in CABRUNEL (trimmed)
        {"SIM", true, "01", "05", true},
        {" SIM ", false, "01", "05", true},
        {"NAO", false, "01", "05", false},
    };
    for (const Redespacho &r : redespachos) {
        // The first operand must be a std::string, as two plain char pointers can't be added. The
        // flag isn't in the trace, so the first two rows differ there only by the blank after the
        // second "01".
        SCOPED_TRACE(std::string(r.automatico) + r.sessao + r.nova);
        EXPECT_EQ(procuraRedespachoAutomatico(QLatin1String(r.automatico), r.cabrunel, QLatin1String(r.sessao),
                                              QLatin1String(r.nova)),
                  r.procura);
    }
}

namespace {

// Starting point for the CFOP cases: everything in SP, CIF with the sender paying, service 01 and
// no redispatch carrier. Each case changes only what it is about.
DadosDoCfop cfopSpSp()
{
    DadosDoCfop d;
    d.ufDaColeta = d.ufDaEntrega = d.ufDaSessao = d.ufDoRemetente = d.ufDoLocalDeColeta = QStringLiteral("SP");
    d.cnpjRemetente = QStringLiteral("REM");
    d.cnpjDestinatario = QStringLiteral("DES");
    d.cnpjResponsavelPeloFrete = QStringLiteral("REM");
    // The three classifications differ on purpose, so the CFOP in the result tells which party it
    // was taken from.
    d.classificacaoDoRemetente = QStringLiteral("353");
    d.classificacaoDoDestinatario = QStringLiteral("354");
    d.classificacaoDoConsignatario = QStringLiteral("356");
    d.cifFob = QStringLiteral("CIF");
    d.servico = QStringLiteral("01");
    return d;
}

} // namespace

// Checks the class digit, the CFOP and the other party's classification together. The class is 5
// inside the state and 6 across states, except that service 02 gives 6 even with every place in
// SP.
TEST(RegrasDosLocais, cfopFollowsPlacesCarrierTakerAndService)
{
    struct Caso {
        const char *nome;
        // Each lambda has a type of its own, so std::function is what lets them share one array.
        std::function<void(DadosDoCfop &)> muda;
        const char *classe, *cfop, *outra;
    } casos[] = {
        {"SP to SP CIF", [](DadosDoCfop &) {}, "5", "353", "354"},
        {"SP to RJ", [](DadosDoCfop &d) { d.ufDaEntrega = QStringLiteral("RJ"); }, "6", "353", "354"},
        {"carrier in RJ, session in SP",
         [](DadosDoCfop &d) {
             d.cnpjRedespacho = QStringLiteral("RED");
             d.ufDoRedespacho = QStringLiteral("RJ");
         },
         "6", "353", "354"},
        {"carrier in SP, sender in MG",
         [](DadosDoCfop &d) {
             d.cnpjRedespacho = QStringLiteral("RED");
             // With a carrier, its state is compared with both the session's and the sender's. SP
             // matches the session here, but the sender in MG still makes the class 6.
             d.ufDoRedespacho = QStringLiteral("SP");
             d.ufDoRemetente = QStringLiteral("MG");
         },
         "6", "353", "354"},
        {"carrier in SP overrides interstate places",
         [](DadosDoCfop &d) {
             // Delivery in RJ alone would give class 6, as in the second row. The carrier in SP
             // takes the place of that comparison and brings it back to 5.
             d.ufDaEntrega = QStringLiteral("RJ");
             d.cnpjRedespacho = QStringLiteral("RED");
             d.ufDoRedespacho = QStringLiteral("SP");
         },
         "5", "353", "354"},
        {"FOB takes the recipient", [](DadosDoCfop &d) { d.cifFob = QStringLiteral("FOB"); }, "5", "354", "353"},
        {"pickup outside the session's state", [](DadosDoCfop &d) { d.ufDoLocalDeColeta = QStringLiteral("MG"); }, "5", "932", "354"},
        {"pickup city unknown", [](DadosDoCfop &d) { d.ufDoLocalDeColeta.clear(); }, "5", "932", "354"},
        {"service 02", [](DadosDoCfop &d) { d.servico = QStringLiteral("02"); }, "6", "932", "354"},
        {"consignee pays", [](DadosDoCfop &d) { d.cnpjResponsavelPeloFrete = QStringLiteral("CON"); }, "5", "356", "356"},
        {"KW3DAN particular shipper",
         [](DadosDoCfop &d) {
             // The flag has an effect here because the configured shipper is the recipient "DES",
             // which turns 353 into 357. The next row sets the flag alone and stays at 353.
             d.instalacaoKw3dan = true;
             d.cnpjDoEmbarcadorKw3dan = QStringLiteral("DES");
         },
         "5", "357", "354"},
        {"KW3DAN without the setting", [](DadosDoCfop &d) { d.instalacaoKw3dan = true; }, "5", "353", "354"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        DadosDoCfop d = cfopSpSp();
        c.muda(d);
        // Every party has a classification in these cases, so the callback that asks for one must
        // not run at all.
        int pedidos = 0;
        const ResultadoDoCfop r = Cfop(d, [&pedidos](ParteDoCfop) {
            ++pedidos;
            return QString();
        });
        EXPECT_EQ(r.classeCfop, QLatin1String(c.classe));
        EXPECT_EQ(r.cfop, QLatin1String(c.cfop));
        EXPECT_EQ(r.classificacaoDaOutraParte, QLatin1String(c.outra));
        EXPECT_EQ(pedidos, 0);
    }
}

// Blank and empty classifications both count as missing. The sender is asked about first, even
// though the consignee pays, and the answers are used as if they had been there from the start.
TEST(RegrasDosLocais, anEmptyTakerClassificationIsAskedForAndReadAgain)
{
    DadosDoCfop d = cfopSpSp();
    d.classificacaoDoRemetente = QStringLiteral("  ");
    // "CON" is neither the sender nor the recipient, so the consignee is the taker. Its answer 357
    // then serves as CFOP and as the other party's classification, and the sender's 353 appears in
    // neither.
    d.cnpjResponsavelPeloFrete = QStringLiteral("CON");
    d.classificacaoDoConsignatario.clear();
    QList<ParteDoCfop> pedidos;
    const ResultadoDoCfop r = Cfop(d, [&pedidos](ParteDoCfop p) {
        pedidos << p;
        return p == ParteDoCfop::Consignatario ? QStringLiteral("357") : QStringLiteral("353");
    });
    // The list comparison covers order and repetition: one request for each missing party. The
    // outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(pedidos, (QList<ParteDoCfop>{ParteDoCfop::Remetente, ParteDoCfop::Consignatario}));
    EXPECT_EQ(r.cfop, QStringLiteral("357"));
    EXPECT_EQ(r.classificacaoDaOutraParte, QStringLiteral("357"));
    EXPECT_EQ(pedidoDeClassificacao(ParteDoCfop::Destinatario), QStringLiteral("Informe a Classificação fiscal do Destinatário"));
    EXPECT_EQ(pedidoDeClassificacao(ParteDoCfop::Consignatario), QStringLiteral("Informe a Classificação fiscal do Consignatário"));
}

// The rule only reports what to add or delete; the test changes the list itself between calls.
TEST(RegrasDosLocais, icmsRemarkIsAddedOnceAndRemovedByAnEmptyText)
{
    QStringList linhas{QStringLiteral("FRAGIL")};
    MudancaDoIcms m = ObservacaoDoIcms(linhas, QStringLiteral("VIDE SUBSTITUICAO TRIBUTARIA A"));
    EXPECT_TRUE(m.acrescenta);
    EXPECT_TRUE(m.apaga.isEmpty());
    linhas << QStringLiteral("VIDE SUBSTITUICAO TRIBUTARIA A") << QStringLiteral("ENTREGAR CEDO");
    m = ObservacaoDoIcms(linhas, QStringLiteral("VIDE SUBSTITUICAO TRIBUTARIA B"));
    EXPECT_FALSE(m.acrescenta);   // the first remark stays, no second one
    EXPECT_TRUE(m.apaga.isEmpty());
    linhas << QStringLiteral("VIDE SUBST OUTRA");
    m = ObservacaoDoIcms(linhas, QStringLiteral("  "));
    EXPECT_FALSE(m.acrescenta);
    EXPECT_EQ(m.apaga, (QList<int>{1, 3}));
}

namespace {

// State and city carry trailing blanks to show that the keys are trimmed: "RJ " and "NITEROI "
// must become "RJ NITEROI".
DadosDaCubagem cubagemBasica()
{
    DadosDaCubagem d;
    d.cnpjDoPagador = QStringLiteral("11222333000181");
    d.rota = QStringLiteral("00001");
    d.filialOrigem = QStringLiteral("14");
    d.filialDestino = QStringLiteral("05");
    d.remetente = {QStringLiteral("SP "), QStringLiteral("CAMPINAS ")};
    d.destinatario = {QStringLiteral("RJ "), QStringLiteral("NITEROI ")};
    return d;
}

} // namespace

TEST(RegrasDosLocais, routeCubageStatementHasOneClausePairPerKnownKindPair)
{
    DadosDaCubagem d = cubagemBasica();
    // The two last texts are the destination's region and the origin's region, in that order. Both
    // are plain strings, so swapping them would compile and only show in Destino3 and Origem3.
    auto c = consultaDaCubagem(d, QStringLiteral("001"),
                               {{QStringLiteral("FILIAL"), QStringLiteral("UF + CIDADE")},
                                {QStringLiteral("BAIRRO"), QStringLiteral("UF")},   // unknown origin kind: no clause
                                {QStringLiteral("REGIOES"), QStringLiteral("FILIAL DESTINO + REGIAO")}},
                               QStringLiteral("NORTE"), QStringLiteral("R1"));
    ASSERT_TRUE(c);
    // Parameter numbers follow the position in the list of kinds, not the count of clauses
    // written. The second pair is dropped, so the numbers go from 1 to 3. The comparison is exact,
    // double blanks included.
    EXPECT_EQ(c->sql, QStringLiteral("Select Cubagem From TABELADEFRETEROTA where Tabela=:Cnpj and Vigencia=:P1 and ( "
                                     " (ChaveOrigem=:Origem1 and ChaveDestino=:Destino1) or"
                                     " (ChaveOrigem=:Origem3  and ChaveDestino=:Destino3)) and Rota=:Rota"));
    // The order of the parameters is checked too: tax number and validity first, then origin and
    // destination of each clause, the route last.
    const Parametros esperados{{QStringLiteral("Cnpj"), d.cnpjDoPagador},
                               {QStringLiteral("P1"), QStringLiteral("001")},
                               {QStringLiteral("Origem1"), QStringLiteral("14")},
                               {QStringLiteral("Destino1"), QStringLiteral("RJ NITEROI")},
                               {QStringLiteral("Origem3"), QStringLiteral("R1")},
                               {QStringLiteral("Destino3"), QStringLiteral("05 NORTE")},
                               {QStringLiteral("Rota"), QStringLiteral("00001")}};
    EXPECT_EQ(c->parametros, esperados);

    d.origemPelaFilial02 = true;   // CABRUNEL at branch "14"
    c = consultaDaCubagem(d, QStringLiteral("001"), {{QStringLiteral("FILIAL"), QStringLiteral("NAO ESPECIFICADO")}}, {}, {});
    ASSERT_TRUE(c);
    // Index 2 is Origem1, after Cnpj and P1. The flag replaces the bill's own origin branch "14"
    // by "02".
    EXPECT_EQ(c->parametros.at(2).second, QStringLiteral("02"));
    EXPECT_EQ(c->parametros.at(3).second, QStringLiteral("NAO ESPECIFICADO"));
    // An unspecified destination is matched against another column, AcessarDestino, with the
    // kind's own text as its value.
    EXPECT_TRUE(c->sql.contains(QStringLiteral(" and AcessarDestino = :Destino1)")));

    // With no usable pair there is no statement at all, rather than one with empty parentheses.
    EXPECT_FALSE(consultaDaCubagem(d, QStringLiteral("001"), {{QStringLiteral("UF"), QStringLiteral("CEP")}}, {}, {}));
}
