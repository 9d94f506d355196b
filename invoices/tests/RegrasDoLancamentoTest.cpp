// A new bill's defaults, the confirm's check decisions, the series and document type and the
// ICMS-reduction marks, by tables of installations.
#include "invoices/RegrasDoLancamento.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace cv::invoices;

namespace {

// Builds the same input for every test; only the installation's name and the manual-number flag
// vary. The two cities differ so that a test can tell which one was used, the AIDF has blanks to
// show the trim, and the fixed time 09:05:07 yields the placeholder "090507".
DadosDoNovoConhecimento novo(const char *instalacao, bool manual = false)
{
    DadosDoNovoConhecimento d;
    d.nomeFantasia = QString::fromUtf8(instalacao);
    d.filial = QStringLiteral("01");
    d.empresa = QStringLiteral("01");
    d.login = QStringLiteral("ANA");
    d.produtoPadrao = QStringLiteral("00000");
    d.seriePadrao = QStringLiteral("UNI");
    d.cidadeDaFilial = QStringLiteral("T00001");
    d.cidadeDoPrazoDeEntrega = QStringLiteral("T00009");
    d.aidfDaFilial = QStringLiteral(" 123 ");
    d.dataDoServidor = QDate(2026, 12, 17);
    d.agora = QTime(9, 5, 7);
    d.numeroManual = manual;
    return d;
}

// The value each field ends with, the later setting winning as in the record.
QHash<QString, QVariant> finais(const QList<std::pair<QString, QVariant>> &v)
{
    QHash<QString, QVariant> h;
    for (const auto &[campo, valor] : v)
        h[campo] = valor;
    return h;
}

// Keeps the fields in the order they are set, repeats included, which the hash of final values
// cannot show.
QStringList ordem(const QList<std::pair<QString, QVariant>> &v)
{
    QStringList r;
    for (const auto &p : v)
        r.append(p.first);
    return r;
}

} // namespace

// The list is compared whole, so adding a default, moving one or setting a field twice fails here
// and has to be a deliberate change.
TEST(RegrasDoLancamento, aNewEntryCarriesTheClocksPlaceholderAndTheDefaultsInTheirOrder)
{
    const auto v = defaultsDoConhecimento(novo("DEMONSTRACAO"));
    const QStringList esperada{"FilialLancamento", "Controle", "Servico", "CodigoDoProduto", "FilialOrigem", "Empresa",
                               "SerieDoConhecimento", "Conhecimento", "MeioDeTransporte", "DataDeCadastro", "Usuario",
                               "LocalDeColeta", "CalculadoDe", "SituacaoDaImpressaoDoCtrc", "SituacaoDoCalculoDoFrete",
                               "Natureza", "Especie", "RegistroTransferido", "OrigemParaPrazoDeEntrega", "Unidades",
                               "TotalDePalete", "AIDF", "FilialDestino", "Modal", "FreteTotal", "CTEAlterado", "Percentual",
                               "FatorDivisorio"};
    EXPECT_EQ(ordem(v), esperada);
    const auto f = finais(v);
    // Hours, minutes and seconds take two digits each: 9, 5 and 7 become "090507". Control and
    // bill number share it.
    EXPECT_EQ(f["Controle"].toString(), "090507");
    EXPECT_EQ(f["Conhecimento"].toString(), "090507");
    EXPECT_EQ(f["DataDeCadastro"].toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(f["AIDF"].toString(), "123");
    EXPECT_EQ(f["Modal"].toString(), QString::fromUtf8("Rodoviário"));
    // Comes from the delivery-term city of the input, not from the branch's own T00001.
    EXPECT_EQ(f["OrigemParaPrazoDeEntrega"].toString(), "T00009");
    // These two fields have to be absent, not just empty: a field missing from the list is not set
    // by the defaults at all.
    EXPECT_FALSE(f.contains("DataDeEmissao"));
    EXPECT_FALSE(f.contains("CifFob"));
}

// Each row looks at one field under one installation. PELVENCO has blanks around it, so the name
// is compared trimmed. A manual number empties the bill number and sets the issue date, but the
// control still gets the clock's "090507".
TEST(RegrasDoLancamento, installationsAndTheManualNumberChangeTheirDefaults)
{
    struct Caso {
        const char *instalacao;
        bool manual;
        const char *campo;
        // An empty text is a valid value and means the field is set to blank, as for the manual
        // bill number; only a default-built QVariant means that it is missing.
        QVariant valor;   // invalid: the field is not set
    } casos[] = {
        {"DEMONSTRACAO", false, "SituacaoDaImpressaoDoCtrc", "AGUARDANDO IMPRESSAO"},
        {"GESTROVA", false, "SituacaoDaImpressaoDoCtrc", "DOCUMENTO IMPRESSO"},
        {" PELVENCO ", false, "SituacaoDaImpressaoDoCtrc", "DOCUMENTO IMPRESSO"},
        {"DEMONSTRACAO", false, "Natureza", "CONF NF"},
        {"YOSK", false, "Natureza", "SUCATA"},
        {"GOLBRETANO", false, "CifFob", "FOB"},
        {"ZEMBA", false, "CifFob", QVariant()},
        {"DEMONSTRACAO", true, "Conhecimento", ""},
        {"DEMONSTRACAO", true, "DataDeEmissao", QDate(2026, 12, 17)},
        {"DEMONSTRACAO", true, "Controle", "090507"},
    };
    for (const Caso &c : casos) {
        const auto f = finais(defaultsDoConhecimento(novo(c.instalacao, c.manual)));
        SCOPED_TRACE(std::string(c.instalacao) + " " + c.campo);
        // Has to come before the ASSERT below, which would fail on a field that is rightly
        // missing.
        if (!c.valor.isValid()) {
            EXPECT_FALSE(f.contains(QLatin1String(c.campo)));
            continue;
        }
        ASSERT_TRUE(f.contains(QLatin1String(c.campo)));
        if (c.valor.typeId() == QMetaType::QDate)
            EXPECT_EQ(f[QLatin1String(c.campo)].toDate(), c.valor.toDate());
        else
            EXPECT_EQ(f[QLatin1String(c.campo)].toString(), c.valor.toString());
    }
}

// The third argument fills both origin and destination, so 03 appears twice, while the first one,
// 01, is only the current branch.
TEST(RegrasDoLancamento, theShipListRowGoesFromTheOriginToItself)
{
    const auto f = finais(linhaAEmbarcar("01", "090507", "03"));
    EXPECT_EQ(f["FilialAtual"].toString(), "01");
    EXPECT_EQ(f["FilialOrigem"].toString(), "03");
    EXPECT_EQ(f["FilialDestino"].toString(), "03");
    EXPECT_EQ(f["Situacao"].toString(), "AGUARDANDO ENTREGA");
}

// City and state are trimmed before they are joined with a hyphen.
TEST(RegrasDoLancamento, theServedCityMessageAndComplementsStartingAtEighty)
{
    EXPECT_EQ(mensagemCidadeNaoAtendida(" CAMPINAS ", "SP "), QString::fromUtf8("Não atendemos esta a cidade CAMPINAS-SP"));

    // The code is compared as text: a lone "9" counts as complementary because it sorts after
    // "80", though as a number it is smaller. Blanks in front are ignored, and an empty code is
    // not complementary.
    for (auto [servico, complementar] : {std::pair{"01", false}, {"79", false}, {"80", true}, {" 81", true}, {"9", true},
                                         {"", false}})
        EXPECT_EQ(servicoComplementar(QLatin1String(servico)), complementar) << servico;
}

// Each case starts from an entry that passes every check and changes just what its name says, so a
// refusal can be traced to that change.
TEST(RegrasDoLancamento, theChecksBeforeTheNumberRefuseInTheirOrder)
{
    // A lambda that builds a fresh entry for each case, so no change carries over to the next. It
    // sets no linked pickup and no carrier.
    auto base = [] {
        DadosDaConferencia d;
        d.nomeFantasia = QStringLiteral("DEMONSTRACAO");
        d.serie = QStringLiteral("UNI");
        d.codigoDoProduto = QStringLiteral("00000");
        d.optanteCte = QStringLiteral("NAO");
        d.situacaoDaImpressao = QStringLiteral("AGUARDANDO IMPRESSAO");
        return d;
    };
    struct Caso {
        const char *nome;
        // Changes the entry in place through the reference. The missing-product case has to fill
        // in a pickup branch first, or the pickup refusal would come before the one it is after.
        std::function<void(DadosDaConferencia &)> muda;
        // An entry is refused as printed only when a CT-e issuer, the UNI series and the printed
        // status meet: series NF passes, and so does CALVENTO. The carrier's CIF or FOB is asked
        // at CABRUNEL and not at the base installation.
        RecusaDoConfirmar esperada;
    } casos[] = {
        {"plain entry", [](DadosDaConferencia &) {}, RecusaDoConfirmar::Nenhuma},
        {"ZANQUESA without pickup", [](DadosDaConferencia &d) { d.nomeFantasia = "ZANQUESA"; }, RecusaDoConfirmar::SemColeta},
        {"ZANQUESA MINUTA needs no pickup", [](DadosDaConferencia &d) { d.nomeFantasia = "ZANQUESA"; d.serie = "MINUTA"; },
         RecusaDoConfirmar::Nenhuma},
        {"ZANQUESA without product",
         [](DadosDaConferencia &d) { d.nomeFantasia = "ZANQUESA"; d.filialDaColetaVinculada = "01"; d.codigoDoProduto = " "; },
         RecusaDoConfirmar::SemProduto},
        {"printed UNI of a CT-e issuer",
         [](DadosDaConferencia &d) { d.optanteCte = "SIM"; d.situacaoDaImpressao = "DOCUMENTO IMPRESSO"; },
         RecusaDoConfirmar::JaImpresso},
        {"CALVENTO may change it",
         [](DadosDaConferencia &d) { d.nomeFantasia = "CALVENTO"; d.optanteCte = "SIM"; d.situacaoDaImpressao = "DOCUMENTO IMPRESSO"; },
         RecusaDoConfirmar::Nenhuma},
        {"printed NF", [](DadosDaConferencia &d) { d.optanteCte = "SIM"; d.serie = "NF"; d.situacaoDaImpressao = "DOCUMENTO IMPRESSO"; },
         RecusaDoConfirmar::Nenhuma},
        {"CABRUNEL carrier without CIF/FOB", [](DadosDaConferencia &d) { d.nomeFantasia = "CABRUNEL"; d.redespachoComEmpresa = true; },
         RecusaDoConfirmar::RedespachoCifFob},
        {"CABRUNEL carrier with FOB",
         [](DadosDaConferencia &d) { d.nomeFantasia = "CABRUNEL"; d.redespachoComEmpresa = true; d.redespachoCifFob = "FOB"; },
         RecusaDoConfirmar::Nenhuma},
        {"carrier elsewhere", [](DadosDaConferencia &d) { d.redespachoComEmpresa = true; }, RecusaDoConfirmar::Nenhuma},
    };
    for (const Caso &c : casos) {
        DadosDaConferencia d = base();
        c.muda(d);
        // the screen asks the pickup and product first, the rest after the complement key
        RecusaDoConfirmar r = conferenciaDaColetaEProduto(d);
        // The second group is asked only when the first refuses nothing, so a missing pickup or
        // product is reported ahead of the others.
        if (r == RecusaDoConfirmar::Nenhuma)
            r = conferenciaAntesDoNumero(d);
        EXPECT_EQ(r, c.esperada) << c.nome;
    }
    EXPECT_EQ(mensagemDaRecusa(RecusaDoConfirmar::RedespachoCifFob), "Favor Indicar CIF ou FOB para o Redespacho");
    // No refusal has an empty text, so an empty message can stand for "go on".
    EXPECT_TRUE(mensagemDaRecusa(RecusaDoConfirmar::Nenhuma).isEmpty());

    // Asked when the sender's CNPJ equals the branch's, both trimmed. The two cases below drop one
    // condition each: another series, then another CNPJ.
    EXPECT_TRUE(perguntaPelaFilial("UNI ", " 11.111.111/0001-11", "11.111.111/0001-11 "));
    EXPECT_FALSE(perguntaPelaFilial("NF", "11.111.111/0001-11", "11.111.111/0001-11"));
    EXPECT_FALSE(perguntaPelaFilial("UNI", "22.222.222/0001-22", "11.111.111/0001-11"));
    EXPECT_EQ(perguntaDaFilial(" TRANSPORTES DEMO "),
              "O CNPJ do Remente da mercadoria esta igual ao CNPJ da TRANSPORTES DEMO\rDeseja Continuar?");
}

// Looks at four results together, since they depend on each other: series, document type, printing
// status and whether the issue date comes from the entry.
TEST(RegrasDoLancamento, seriesAndDocumentTypeByInstallation)
{
    // Set outside the input structure and kept until changed, so it has to be defined before the
    // loop and cleared after it. The CNPJ 12.345.678/0009-10 begins with this root and so counts
    // as the shipper, whichever branch it is.
    defineRaizDoEmbarcadorDaSerie(QStringLiteral("12.345.678"));
    struct Caso {
        const char *nome, *instalacao, *serie;
        // Away from ZEMBA and YOSK a branch with service invoices turns NF into UNI for another
        // city, or into NFST when the number is typed. In the same city the series becomes the
        // form's NFS1 with type ISS. MINUTA stays as it is, and so does any series where the
        // branch issues no service invoices.
        bool manual, servico, mesmaCidade;
        // Matters for the ZEMBA rows. Other senders get the list's series and wait for grouping;
        // for the shipper the city decides between UNI with ICMS and NFST with ISS.
        const char *remetente;
        const char *serieFinal, *tipo, *situacao;
        bool emissaoPeloCadastro;
    } casos[] = {
        {"MINUTA kept", "DEMONSTRACAO", "MINUTA", false, true, false, "", "MINUTA", "", "AGUARDANDO IMPRESSAO", false},
        {"no service invoices", "DEMONSTRACAO", "NF", false, false, false, "", "NF", "", "AGUARDANDO IMPRESSAO", false},
        {"service branch, other city", "DEMONSTRACAO", "NF", false, true, false, "", "UNI", "", "AGUARDANDO IMPRESSAO", false},
        {"service branch, other city, typed number", "DEMONSTRACAO", "NF", true, true, false, "", "NFST", "",
         "AGUARDANDO IMPRESSAO", false},
        {"service branch, same city", "DEMONSTRACAO", "UNI", false, true, true, "", "NFS1", "ISS", "AGUARDANDO IMPRESSAO", false},
        {"YOSK keeps its series", "YOSK", "NF", false, true, false, "", "NF", "", "AGUARDANDO IMPRESSAO", false},
        {"ZEMBA: the list's series", "ZEMBA", "MINUTA", false, false, false, "99.999.999/0001-99", "NF", "ICMS",
         "AGUARDANDO AGRUPAR", true},
        {"ZEMBA: the shipper, other city", "ZEMBA", "NF", false, false, false, "12.345.678/0009-10", "UNI", "ICMS",
         "AGUARDANDO IMPRESSAO", false},
        {"ZEMBA: the shipper, same city", "ZEMBA", "UNI", false, false, true, "12.345.678/0009-10", "NFST", "ISS",
         "AGUARDANDO IMPRESSAO", true},
    };
    for (const Caso &c : casos) {
        DadosDaSerie d;
        d.nomeFantasia = QLatin1String(c.instalacao);
        d.serie = QLatin1String(c.serie);
        // The same for every row, which is how the ZEMBA case that comes in as MINUTA and ends as
        // NF shows that the list's series wins there.
        d.serieDaLista = QStringLiteral("NF");
        d.numeroManual = c.manual;
        d.filialEmiteNotaDeServico = c.servico;
        d.notaFiscalFormulario = QStringLiteral("NFS1");
        d.mesmaCidade = c.mesmaCidade;
        d.cnpjRemetente = QLatin1String(c.remetente);
        d.situacaoDaImpressao = QStringLiteral("AGUARDANDO IMPRESSAO");
        const SerieEscolhida r = serieETipo(d);
        EXPECT_EQ(r.serie, QLatin1String(c.serieFinal)) << c.nome;
        EXPECT_EQ(r.tipoDeDocumento, QLatin1String(c.tipo)) << c.nome;
        EXPECT_EQ(r.situacaoDaImpressao, QLatin1String(c.situacao)) << c.nome;
        EXPECT_EQ(r.emissaoPeloCadastro, c.emissaoPeloCadastro) << c.nome;
    }
    // without the setting no shipper is treated apart
    defineRaizDoEmbarcadorDaSerie(QString());
    DadosDaSerie d;
    d.nomeFantasia = QStringLiteral("ZEMBA");
    d.serieDaLista = QStringLiteral("UNI");
    d.cnpjRemetente = QStringLiteral("12.345.678/0009-10");
    // Same sender and same city as the table's NFST and ISS row. With the root cleared, the result
    // is the list's series and ICMS.
    d.mesmaCidade = true;
    EXPECT_EQ(serieETipo(d).serie, "UNI");
    EXPECT_EQ(serieETipo(d).tipoDeDocumento, "ICMS");
}

// The rows show which rule wins. Without the release, or with a payer that must not reduce, the
// result is NAO at 100 even when the entry has 70. After that the installation decides whether the
// payer's percentage or the entry's own counts.
TEST(RegrasDoLancamento, icmsMarksByInstallationBranchAndPayer)
{
    struct Caso {
        // The entry's own mark. It is not needed when the percentage is below 100: NAO with 80
        // still gives SIM at 80. At 100 it decides alone, so SIM stays SIM.
        const char *nome, *instalacao, *filial, *liberado, *cteAlterado;
        double percentual;
        // Empty when the payer has no row of its own. Where the payer's figure counts, as at
        // MORVASTEL, that gives NAO at 100 and the entry's 80 is ignored.
        std::optional<double> doPagador;
        bool naoReduz;
        // In these rows NAO always comes with 100, but 100 can also come with SIM.
        MarcasDoIcms esperada;
    } casos[] = {
        {"MORVASTEL payer at 70", "MORVASTEL", "01", "SIM", "NAO", 100, 70.0, false, {"SIM", 70}},
        {"MORVASTEL payer without a row", "MORVASTEL", "01", "SIM", "SIM", 80, std::nullopt, false, {"NAO", 100}},
        {"entry's own values", "DEMONSTRACAO", "01", "SIM", "NAO", 80, 70.0, false, {"SIM", 80}},
        {"entry's mark at 100 kept", "DEMONSTRACAO", "01", "SIM", "SIM", 100, std::nullopt, false, {"SIM", 100}},
        {"not released", "MORVASTEL", "01", "NAO", "SIM", 70, 70.0, false, {"NAO", 100}},
        {"released with blanks", "DEMONSTRACAO", "01", " SIM ", "NAO", 90, std::nullopt, false, {"SIM", 90}},
        {"payer that must not reduce", "DEMONSTRACAO", "01", "SIM", "SIM", 70, std::nullopt, true, {"NAO", 100}},
        {"CALVENTO at 32", "CALVENTO", "32", "SIM", "NAO", 100, 60.0, false, {"SIM", 60}},
        {"CALVENTO elsewhere", "CALVENTO", "01", "SIM", "NAO", 85, 60.0, false, {"SIM", 85}},
        {"DOVELMARINO", "DOVELMARINO", "01", "SIM", "SIM", 70, 50.0, false, {"NAO", 100}},
    };
    for (const Caso &c : casos) {
        DadosDasMarcas d;
        d.nomeFantasia = QLatin1String(c.instalacao);
        d.filial = QLatin1String(c.filial);
        d.icmsLiberado = QLatin1String(c.liberado);
        d.cteAlterado = QLatin1String(c.cteAlterado);
        d.percentual = c.percentual;
        d.percentualDoPagador = c.doPagador;
        d.pagadorNaoReduz = c.naoReduz;
        const MarcasDoIcms m = marcasDoIcms(d);
        EXPECT_EQ(m.marca, c.esperada.marca) << c.nome;
        EXPECT_EQ(m.percentual, c.esperada.percentual) << c.nome;
    }
    // Tells whether the payer's figures replace the entry's. CALVENTO does so at branch 32 and not
    // at 01, GORTESCA at 01 as well; name and branch are compared trimmed.
    EXPECT_TRUE(marcasPeloPagador("CALVENTO", "32 "));
    EXPECT_FALSE(marcasPeloPagador("CALVENTO", "01"));
    EXPECT_TRUE(marcasPeloPagador(" GORTESCA", "01"));
}

// Eleven numbers are one more than ten slots could hold, so the last of them shows that none is
// dropped.
TEST(RegrasDoLancamento, everyInvoiceNumberOfTheBillMatchesPickupsNotOnlyTenSlots)
{
    QStringList linhas;
    // Builds " 00000001 " to " 00000011 ", each padded to eight digits and wrapped in blanks that
    // have to be trimmed away.
    for (int i = 1; i <= 11; ++i)
        linhas.append(QStringLiteral(" %1 ").arg(i, 8, 10, QLatin1Char('0')));
    // Repeats the third number without its blanks, so it is a duplicate only after trimming.
    linhas.append(QStringLiteral("00000003"));
    linhas.append(QString());
    linhas.append(QStringLiteral("1234567890"));
    const QStringList notas = notasParaAColeta(linhas);
    // Fourteen lines go in. The repeated 00000003 and the empty one drop out, leaving twelve. An
    // ASSERT, since position 10 is read below.
    ASSERT_EQ(notas.size(), 12);
    EXPECT_EQ(notas.first(), "00000001");
    EXPECT_EQ(notas.at(10), "00000011");
    // Ten digits are cut to the first eight: 1234567890 gives 12345678.
    EXPECT_EQ(notas.last(), "12345678");
}
