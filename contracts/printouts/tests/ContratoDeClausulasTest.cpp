// The three-page contract of clauses, layout "0001", through the contract dispatcher against the
// in-process server.
#include "contracts/printouts/ContratoDeClausulas.h"
#include "contracts/printouts/tests/ContratoDoTeste.h"

namespace {

class ContratoDeClausulas : public InstrumentoDeSubcontratacao {
protected:
    void SetUp() override
    {
        InstrumentoDeSubcontratacao::SetUp();
        // A skip inside the base SetUp leaves only that function. Going on would change the
        // session settings with nobody to restore them, because TearDown returns early when no
        // server was started.
        if (IsSkipped())
            return;
        // Expected in the signature block of page 3. The base has already saved the settings, so
        // its TearDown undoes this too.
        shell::Config().CnpjEmpresa = QStringLiteral("11.222.333/0001-44");
    }
    // Adds to trip 1, the one contract 000000000007 belongs to, which starts with three "VIA"
    // manifests. The rows stay for the rest of the test, so a number must not repeat one already
    // there.
    void manifestoVia(const char *numero)
    {
        c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) VALUES "
                               "('01', '00000001', 'VIA', :M, '07')"),
                {parDoInstrumento("M", QLatin1String(numero))});
    }
    static QStringList pagina(const print::TextDocument &d, int p) { return print::textGrid(d.pages[p], d.settings); }
    // Pages count from 0, lines and columns from 1, and `ate` is included: columns 52 to 74 give
    // 23 characters. A line past the end reads as empty, but a page past the end is not checked,
    // hence the ASSERT on the page count before the calls.
    static QString naPagina(const print::TextDocument &d, int p, int linha, int de, int ate)
    {
        return pagina(d, p).value(linha - 1).mid(de - 1, ate - de + 1);
    }
    // Looks at the cells as written, not at the grid, so it matches the exact starting column and
    // also finds texts that a later write at the same place would cover.
    static QStringList escritasNaPagina(const print::TextDocument &d, int p, int linha, int coluna)
    {
        QStringList l;
        for (const print::TextCell &x : d.pages[p].cells)
            if (x.line == linha && x.column == coluna)
                l << x.text;
        return l;
    }
};

TEST_F(ContratoDeClausulas, TresPaginasComRodapesEBlocosDeDados)
{
    const print::TextDocument &d = imprime("0001");
    // Has to be an ASSERT, because the checks below index the three pages directly.
    ASSERT_EQ(d.pages.size(), 3);
    EXPECT_TRUE(test::matchesGolden(grade(d), QStringLiteral("contracts/printouts/tests/golden/0001.txt")));
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(naPagina(d, p, 63, 1, 129), QString(129, u'-')) << p;
        // The footer carries the contract's number, 70, and not its key, 7.
        EXPECT_EQ(escritasNaPagina(d, p, 64, 79),
                  QStringList{QStringLiteral("CONTRATO DE FRETE NR: 000000000070 - Página.: 0%1/03").arg(p + 1)})
            << p;
    }
    // page 1: the parties and the manifests from 46, G = 49
    EXPECT_EQ(naPagina(d, 0, 16, 1, 129).trimmed(), QString::fromUtf8("a) Proprietário do Veículo: PEDRO DONO"));
    EXPECT_EQ(naPagina(d, 0, 17, 1, 129).trimmed(),
              QString::fromUtf8("Endereço               : AV DO DONO nº 5 JARDIM-SANTOS-SP"));
    EXPECT_EQ(escritasNaPagina(d, 0, 46, 76), QStringList{"07-00000011"});
    EXPECT_EQ(escritasNaPagina(d, 0, 48, 76), QStringList{"08-00000013"});
    EXPECT_EQ(escritasNaPagina(d, 0, 48, 87), QStringList{QString::fromUtf8(" até o destino,")});
    EXPECT_TRUE(naPagina(d, 0, 50, 1, 129).startsWith(QString::fromUtf8("Parágrafo 5º")));
    // page 2: the entry block of "0003" from 21, F = 25
    EXPECT_EQ(naPagina(d, 1, 21, 2, 74), colunasNaGrade(2, {{2, "001"}, {7, "FRETE"}, {65, "  4.000,00"}}));
    EXPECT_EQ(naPagina(d, 1, 22, 50, 59), QStringLiteral("  1.500,50"));
    EXPECT_EQ(naPagina(d, 1, 25, 52, 74), QString(23, u'-'));
    // 4000 of credit less 1500.50 and 10 of debit. The 10 belongs to the entry whose code has no
    // description, so this block counts it.
    EXPECT_EQ(naPagina(d, 1, 27, 52, 74), colunasNaGrade(52, {{52, "SALDO"}, {65, "  2.489,50"}}));
    EXPECT_TRUE(naPagina(d, 1, 29, 1, 129).startsWith(QString::fromUtf8("Parágrafo 14º")));
    EXPECT_EQ(escritasNaPagina(d, 1, 40, 1), QStringList{QString::fromUtf8("Cláusula 7ª - DO SEGURO")});
    // page 3: observations from 12, E = 15
    EXPECT_EQ(escritasNaPagina(d, 2, 14, 1), QStringList{"OBSERVACAO 003"});
    // This is the server's clock as the fixture sets it, not the contract's issue date of
    // 15/06/2026.
    EXPECT_EQ(naPagina(d, 2, 47, 1, 129).trimmed(), QStringLiteral("SAO PAULO-SP 03/07/2026"));
    // The name comes from the EMPRESA row; the session's legal name is a different text, so a
    // mix-up of the two would show here.
    EXPECT_EQ(naPagina(d, 2, 49, 1, 129), colunasNaGrade(1, {{1, "EMITENTE DO CONTRATO LTDA"}, {65, "JOSÉ CONCEIÇÃO"}}));
    EXPECT_EQ(naPagina(d, 2, 55, 1, 129),
              colunasNaGrade(1, {{1, "C.N.P.J: 11.222.333/0001-44"}, {63, "C.P.F: 101.202.303-01"}}));
}

TEST_F(ContratoDeClausulas, LinhaDoFreteComValorEExtenso)
{
    const print::TextDocument &d = imprime("0001");
    // The city is that of branch 08, the contract's destination. The amount fills columns 28 to
    // 37, right-aligned.
    EXPECT_EQ(naPagina(d, 1, 16, 1, 37), QStringLiteral("RIBEIRAO PRETO -SP, é de R$  4.000,00"));
    const QString extenso = naPagina(d, 1, 16, 39, 129);
    EXPECT_TRUE(extenso.startsWith(u'(') && extenso.endsWith(u')')) << extenso.toStdString();
    // Checks just the core of the words, whatever their case, and leaves the currency's wording
    // open.
    EXPECT_TRUE(extenso.contains(QStringLiteral("QUATRO MIL"), Qt::CaseInsensitive)) << extenso.toStdString();
    EXPECT_EQ(naPagina(d, 1, 15, 1, 129),
              QString::fromUtf8("Parágrafo 13° - O valor do frete contratado para o Transporte Rodoviário de Carga da Origem "
                                "SAO PAULO           -SP até o Destino"));
}

TEST_F(ContratoDeClausulas, ManifestosEmpurramOsParagrafos5a8)
{
    struct Caso {
        int novos;    // "VIA" manifests added before this print, on top of the earlier ones
        int g;        // the line after the last manifest
    };
    // Counts across the cases, since the manifests pile up in the same database: the second case
    // adds 00000020, the third 00000021 and 00000022.
    int n = 0;
    for (const Caso &k : {Caso{0, 49}, Caso{1, 50}, Caso{2, 52}}) {
        for (int i = 0; i < k.novos; ++i)
            manifestoVia(QStringLiteral("000000%1").arg(20 + n++).toLatin1().constData());
        const print::TextDocument &d = imprime("0001");
        ASSERT_EQ(d.pages.size(), 3) << k.g;
        // The lines are relative to G: with six manifests G is 46 + 6 = 52, the closing words
        // stand on 51, paragraph 5 on 53 and paragraph 8 on 64.
        EXPECT_EQ(escritasNaPagina(d, 0, k.g - 1, 87), QStringList{QString::fromUtf8(" até o destino,")}) << k.g;
        EXPECT_TRUE(naPagina(d, 0, k.g + 1, 1, 15).startsWith(QString::fromUtf8("Parágrafo 5º"))) << k.g;
        EXPECT_TRUE(naPagina(d, 0, k.g + 12, 1, 15).startsWith(QString::fromUtf8("Parágrafo 8º"))) << k.g;
    }
    // six manifests: paragraph 8 reaches the rule on 63 and stays there, nothing moves to a fourth page
    manifestoVia("00000030");
    // With manifest 00000030 added G is 53, which puts paragraph 8 on 53 + 12 = 65.
    const print::TextDocument &d = imprime("0001");
    ASSERT_EQ(d.pages.size(), 3);
    EXPECT_TRUE(naPagina(d, 0, 65, 1, 15).startsWith(QString::fromUtf8("Parágrafo 8º")));
}

TEST_F(ContratoDeClausulas, ContratoSemManifestosLancamentosNemObservacoes)
{
    // Trip 2 has a manifest, but of series "ROM", so the list of page 1 must come out empty.
    const print::TextDocument &d = imprime("0001", "000000000008");
    ASSERT_EQ(d.pages.size(), 3);
    // G = 46: the closing words on 45, after the paragraph's first line
    EXPECT_EQ(escritasNaPagina(d, 0, 45, 87), QStringList{QString::fromUtf8(" até o destino,")});
    EXPECT_TRUE(naPagina(d, 0, 47, 1, 15).startsWith(QString::fromUtf8("Parágrafo 5º")));
    // F = 21: the rule, zero totals and balance
    EXPECT_EQ(naPagina(d, 1, 21, 52, 74), QString(23, u'-'));
    // The balance stands two lines below the rule, on F + 2, as it does on 27 when four entries
    // make F 25.
    EXPECT_EQ(naPagina(d, 1, 23, 52, 74), colunasNaGrade(52, {{52, "SALDO"}, {65, "      0,00"}}));
    EXPECT_EQ(naPagina(d, 1, 16, 29, 37), QStringLiteral("     0,00"));
    // E = 12
    EXPECT_TRUE(naPagina(d, 2, 42, 1, 20).startsWith(QStringLiteral("Por estarem")));
}

TEST_F(ContratoDeClausulas, ImpressoraGraficaSoNaInstalacaoZnq)
{
    struct Caso {
        const char *instalacao;
        print::PrinterModel impressora;
    };
    // The first name ends in a blank, which must not keep the installation from being recognised.
    for (const Caso &k : {Caso{"ZNQ ", print::PrinterModel::Grafico}, Caso{"DEMONSTRACAO", print::PrinterModel::Epson}}) {
        shell::Config().NomeFantasia = QLatin1String(k.instalacao);
        // Copies the settings out, as the document itself is dropped by the next print.
        const print::TextSettings s = imprime("0001").settings;
        EXPECT_EQ(s.printer, k.impressora) << k.instalacao;
        EXPECT_EQ(s.lines, 66);
        EXPECT_EQ(s.columns, 129);
        EXPECT_EQ(s.pitch, print::Pitch::S17cpp);
        EXPECT_TRUE(s.preview.enabled);
        EXPECT_EQ(s.preview.zoom, -1);
        EXPECT_EQ(s.preview.look, print::PageLook::Ruled);
        EXPECT_EQ(s.title, "CFV NR: 000000000070");
    }
}

TEST_F(ContratoDeClausulas, TextoDaInstalacaoSubstituiOPadrao)
{
    test::TemporaryHome casa;
    textoDaInstalacaoNoTeste(casa.path(), "Contrato0001", "Paragrafo23.1", "Parágrafo 23º - Fica eleito o foro de CAMPINAS-SP.");
    const QStringList trecho = trechoDoContratoDeClausulas(QStringLiteral("Paragrafo23"));
    ASSERT_EQ(trecho.size(), 2);
    EXPECT_EQ(trecho[0], QString::fromUtf8("Parágrafo 23º - Fica eleito o foro de CAMPINAS-SP."));
    const print::TextDocument &d = imprime("0001");
    EXPECT_EQ(naPagina(d, 2, 6, 1, 129).trimmed(), trecho[0]);
    EXPECT_EQ(naPagina(d, 2, 7, 1, 129).trimmed(), trecho[1]);
    EXPECT_TRUE(trechoDoContratoDeClausulas(QStringLiteral("Inexistente")).isEmpty());
}

TEST_F(ContratoDeClausulas, TodoTextoPadraoCabeNaLinha)
{
    for (const char *t : {"Objeto", "Obrigacoes", "Paragrafo5", "Paragrafo6", "Paragrafo7", "Paragrafo8", "Paragrafo9", "Clausula5",
                          "Paragrafo10", "Paragrafo11", "Paragrafo12", "Paragrafo14", "Paragrafo15", "Paragrafo16", "Clausula7",
                          "Paragrafo17", "Clausula8", "Paragrafo18", "Clausula9", "Paragrafo19", "Paragrafo20", "Paragrafo21",
                          "Clausula10", "Paragrafo22", "Clausula11", "Paragrafo23"}) {
        const QStringList l = trechoDoContratoDeClausulas(QLatin1String(t));
        // An unknown name answers an empty list, and the loop below would then pass without
        // checking anything; this catches a misspelt name.
        EXPECT_FALSE(l.isEmpty()) << t;
        for (const QString &x : l)
            EXPECT_LE(x.size(), 129) << t << ": " << x.toStdString();
    }
}

TEST_F(ContratoDeClausulas, SemADataDoServidorNadaSeImprime)
{
    remote::SocketConnection inalcancavel;
    inalcancavel.setHost(QStringLiteral("127.0.0.1"));
    // A port that was free a moment ago, so the connection is expected to fail; the timeout bounds
    // the wait.
    inalcancavel.setPort(test::freeTcpPort());
    inalcancavel.setConnectTimeout(2000);
    shell::dmConexao().ConnectionBroker_Licenca->setConnection(&inalcancavel);
    documentos.clear();
    // An EXPECT, so that a failure here still reaches the next line: the broker must let go of the
    // local connection before it is destroyed.
    EXPECT_ANY_THROW(ImprimeContratoDeFrete("01", "000000000007", "0001", true, false));
    shell::dmConexao().ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
    EXPECT_TRUE(documentos.isEmpty());
}

} // namespace
