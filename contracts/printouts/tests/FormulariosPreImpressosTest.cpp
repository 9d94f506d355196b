// The contracts printed into the blanks of pre-printed forms, "0002", "0008" and "0009", through
// the contract dispatcher against the in-process server.
#include "contracts/printouts/tests/ContratoDoTeste.h"

namespace {

// Checks which values reach the blanks of the pre-printed forms and at which cells. The fixture
// extends the shared contract fixture with two bonus kinds and a fixed address number and phone,
// and adds helpers that rewrite the trip or print a chosen copy. A test posts entries or changes
// the trip, prints one contract and looks at the document either as a grid or as the list of texts
// written at one cell. The list matters because some forms write more than once on the same cell.
class FormularioPreImpresso : public InstrumentoDeSubcontratacao {
protected:
    void SetUp() override
    {
        InstrumentoDeSubcontratacao::SetUp();
        // A return inside the base SetUp leaves only that function, so a skipped test must be
        // caught here before the inserts use the connection.
        if (IsSkipped())
            return;
        // The description of 121 begins with the whole of 120's, which tells an exact match from a
        // match on the beginning.
        exec("INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema) VALUES "
             "('120', 'PREMIO HORARIO', 'C', 'CONTRATO DE VIAGEM', 'NAO'), ('121', 'PREMIO HORARIO EXTRA', 'C', "
             "'CONTRATO DE VIAGEM', 'NAO')");
        exec("UPDATE MotoristaProprietario SET Celular='13 98888-7777', Numero='5' WHERE CnpjCpf='404.505.606-02'");
    }
    void viagem(const char *saida, const char *horaSaida, const char *chegada, const char *horaChegada)
    {
        // saida may be null and then binds a null date-time; chegada has no such case and must be
        // given as dd/MM/yyyy. Hours are stored as plain text, so an unreadable one such as
        // "25:99" can be set.
        c->exec(QStringLiteral("UPDATE Viagem SET DataSaida=:A, HoraSaida=:B, DataPrevisaoChegada=:C, HoraPrevisaoChegada=:D WHERE "
                               "NumeroDaViagem='00000001'"),
                {parDoInstrumento("A", saida ? QVariant(QDateTime(QDate::fromString(QLatin1String(saida), u"dd/MM/yyyy"), QTime()))
                                             : QVariant(QMetaType(QMetaType::QDateTime))),
                 parDoInstrumento("B", QLatin1String(horaSaida)),
                 parDoInstrumento("C", QVariant(QDateTime(QDate::fromString(QLatin1String(chegada), u"dd/MM/yyyy"), QTime()))),
                 parDoInstrumento("D", QLatin1String(horaChegada))});
    }
    // The returned reference points into documentos, which the next call clears; copy the document
    // to keep it.
    const print::TextDocument &imprimeVia(const char *codigo, bool segundaVia, const char *controle = "000000000007")
    {
        documentos.clear();
        EXPECT_TRUE(ImprimeContratoDeFrete("01", QLatin1String(controle), QLatin1String(codigo), true, segundaVia));
        // The function must return a reference to a real document, so a missing or doubled print
        // throws, which gtest reports as a failure.
        if (documentos.size() != 1)
            throw std::runtime_error("not one document printed");
        return documentos.last();
    }
};

TEST_F(FormularioPreImpresso, PaginaDeCadaFormulario)
{
    struct Caso {
        const char *codigo;
        int linhas, colunas;
        print::Pitch passo;
        bool previa;
    };
    const Caso casos[] = {{"0002", 51, 100, print::Pitch::S12cpp, false},
                          {"0008", 66, 154, print::Pitch::S20cpp, true},
                          {"0009", 24, 154, print::Pitch::S20cpp, true}};
    for (const Caso &k : casos) {
        const print::TextSettings s = imprime(k.codigo).settings;
        EXPECT_EQ(s.lines, k.linhas) << k.codigo;
        EXPECT_EQ(s.columns, k.colunas) << k.codigo;
        EXPECT_EQ(s.pitch, k.passo) << k.codigo;
        EXPECT_EQ(s.lpi, print::LinesPerInch::Seis) << k.codigo;
        EXPECT_EQ(s.printer, print::PrinterModel::Epson) << k.codigo;
        EXPECT_EQ(s.preview.enabled, k.previa) << k.codigo;
        EXPECT_EQ(s.preview.look, print::PageLook::Ruled) << k.codigo;
        EXPECT_EQ(s.title, "CFV NR: 000000000070") << k.codigo;
        EXPECT_TRUE(s.useSpooler && !s.testPort) << k.codigo;
    }
}

TEST_F(FormularioPreImpresso, Vale0009ComPremioHorario)
{
    lancamento("000000000007", "005", "120", {}, 100);
    lancamento("000000000007", "006", "121", {}, 999);   // a description that only starts alike
    lancamento("000000000007", "007", "120", {}, 250);
    const print::TextDocument &d = imprime("0009");
    EXPECT_TRUE(test::matchesGolden(grade(d), QStringLiteral("contracts/printouts/tests/golden/0009.txt")));
    // every "PREMIO HORARIO" at the same cell, nothing else there
    EXPECT_EQ(escritas(d, 4, 145), QStringList({"    100,00", "    250,00"}));
    EXPECT_EQ(trecho(d, 2, 147, 154), QStringLiteral("00000001"));
    EXPECT_EQ(trecho(d, 8, 20, 154).trimmed(), QStringLiteral("AV DO DONO, 5"));
    EXPECT_EQ(trecho(d, 9, 20, 154).trimmed(), QStringLiteral("SANTOS - SP"));
    EXPECT_EQ(trecho(d, 10, 20, 154).trimmed(), QStringLiteral("13 3222-1111  13 98888-7777"));
    EXPECT_EQ(trecho(d, 13, 20, 30), QStringLiteral("15/06/2026"));
}

TEST_F(FormularioPreImpresso, Vale0009SemPremioNaoImprimeValor)
{
    const print::TextDocument &d = imprime("0009");
    EXPECT_TRUE(escritas(d, 4, 145).isEmpty());
    EXPECT_TRUE(linha(d, 4).trimmed().isEmpty());
}

TEST_F(FormularioPreImpresso, SegundaViaSoNos0008E0009)
{
    struct Caso {
        const char *codigo;
        int coluna;   // 0: none
    };
    const Caso casos[] = {{"0008", 145}, {"0009", 144}, {"0002", 0}};
    const QString via = QString::fromUtf8("2ª VIA");
    for (const Caso &k : casos) {
        // Held as copies, because the second print empties the list that the first result lives
        // in.
        const print::TextDocument com = imprimeVia(k.codigo, true);
        const print::TextDocument sem = imprimeVia(k.codigo, false);
        EXPECT_FALSE(grade(sem).join(u'\n').contains(via)) << k.codigo;
        if (!k.coluna) {
            EXPECT_EQ(grade(com), grade(sem)) << k.codigo;
            continue;
        }
        // The mark is written three times on one cell, which the grid would show only once; the
        // count below requires expanded type on all three.
        EXPECT_EQ(escritas(com, 7, k.coluna), QStringList({via, via, via})) << k.codigo;
        int expandidas = 0;
        for (const print::TextCell &x : com.pages[0].cells)
            expandidas += x.text == via && (x.style & print::Expanded) ? 1 : 0;
        EXPECT_EQ(expandidas, 3) << k.codigo;
    }
}

TEST_F(FormularioPreImpresso, Formulario0008ComLancamentosEViagem)
{
    lancamento("000000000007", "005", "004", 320, {});
    viagem("16/06/2026", "08:00", "18/06/2026", "18:30");
    const print::TextDocument &d = imprime("0008");
    EXPECT_TRUE(test::matchesGolden(grade(d), QStringLiteral("contracts/printouts/tests/golden/0008.txt")));
    struct Caso {
        int linha, coluna;
        const char *valor;
    };
    // credits 4000; debits 1500,50 + 10 (a code without kind counts as debit) + 320
    const Caso casos[] = {{5, 124, "  4.000,00"}, {10, 124, "  1.500,50"}, {7, 124, "    320,00"},
                          {12, 124, "  2.169,50"}, {13, 103, "15/07/2026"}, {3, 120, "000000000007"},
                          {4, 147, "15/06/2026"}, {5, 147, "00000001"}, {14, 63, "CNH-123"},
                          {16, 10, "16/06/2026"}, {16, 37, "08:00"}, {16, 61, "18/06/2026"}, {16, 81, "18:30"}};
    for (const Caso &k : casos)
        EXPECT_EQ(escritas(d, k.linha, k.coluna), QStringList{QString::fromUtf8(k.valor)}) << k.linha << "," << k.coluna;
    EXPECT_EQ(trecho(d, 8, 18, 60).trimmed(), QStringLiteral("AV DO DONO, 5"));
}

TEST_F(FormularioPreImpresso, Formulario0008SemLancamentosSoNumeroDatasEZeros)
{
    const print::TextDocument &d = imprime("0008", "000000000008");
    EXPECT_TRUE(escritas(d, 5, 124).isEmpty());
    EXPECT_TRUE(escritas(d, 7, 124).isEmpty());
    EXPECT_TRUE(escritas(d, 10, 124).isEmpty());
    // Without entries the three amounts above are left out, but the balance still prints as zero.
    EXPECT_EQ(escritas(d, 12, 124), QStringList{"      0,00"});
    EXPECT_EQ(escritas(d, 13, 103), QStringList{"15/07/2026"});
    // the trip has no dates: line 16 stays empty and the page still prints
    EXPECT_TRUE(linha(d, 16).trimmed().isEmpty());
}

TEST_F(FormularioPreImpresso, Linha16Do0008ParaNoPrimeiroValorIlegivel)
{
    struct Caso {
        const char *saida, *horaSaida, *chegada, *horaChegada;
        QStringList colunas;   // the texts on line 16, in column order
    };
    // The order is departure date, departure hour, arrival date, arrival hour, and the first
    // missing or unreadable value ends the line. A null departure date therefore hides the three
    // good values after it.
    const Caso casos[] = {
        {"16/06/2026", "25:99", "18/06/2026", "18:30", {"16/06/2026"}},
        {"16/06/2026", "08:00", "18/06/2026", "", {"16/06/2026", "08:00", "18/06/2026"}},
        {nullptr, "08:00", "18/06/2026", "18:30", {}},
    };
    for (const Caso &k : casos) {
        viagem(k.saida, k.horaSaida, k.chegada, k.horaChegada);
        const print::TextDocument &d = imprime("0008");
        EXPECT_EQ(linha(d, 16).split(u' ', Qt::SkipEmptyParts), k.colunas) << k.horaSaida << "/" << k.horaChegada;
        EXPECT_EQ(escritas(d, 12, 124), QStringList{"  2.489,50"}) << "the rest of the page prints";
    }
}

TEST_F(FormularioPreImpresso, Formulario0002UltimoDeCadaCodigoESaldoDeTodos)
{
    lancamento("000000000007", "005", "001", {}, 250);   // a second "001": its credit is the one printed
    viagem("16/06/2026", "08:00", "18/06/2026", "18:30");
    const print::TextDocument &d = imprime("0002");
    EXPECT_TRUE(test::matchesGolden(grade(d), QStringLiteral("contracts/printouts/tests/golden/0002.txt")));
    struct Caso {
        int linha, coluna;
        const char *valor;
    };
    const Caso casos[] = {
        {39, 23, "    250,00"},   // last "001"
        {39, 40, "      0,00"},   // "006" with a null debit
        {39, 79, "      0,00"},   // no "005"
        {41, 4, "  1.500,50"},
        {41, 58, "      0,00"},   // no "004"
        {41, 77, "  2.739,50"},   // 4000 + 250 - 1500,50 - 10
        {1, 76, "000000000070"},
        {27, 72, "07"},           // the first manifest's destination
        {46, 8, "16/06/2026"},
        {46, 26, "08:00"},
        {46, 75, "18/06/2026"},
        {46, 89, "18:30"},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(escritas(d, k.linha, k.coluna), QStringList{QString::fromUtf8(k.valor)}) << k.linha << "," << k.coluna;
    // Column 90 is where the mark for a missing arrival hour starts, so it must be unused when an
    // hour is printed at 89.
    EXPECT_TRUE(escritas(d, 46, 90).isEmpty());
}

TEST_F(FormularioPreImpresso, Formulario0002MarcaAChegadaSemHoraOuSemViagem)
{
    // An hour made only of blanks counts as missing.
    viagem("16/06/2026", "08:00", "18/06/2026", "  ");
    EXPECT_EQ(escritas(imprime("0002"), 46, 90), QStringList{"xxxxxxxxxx"});
    exec("UPDATE ContratoDeFrete SET NumeroDaViagem='00000099' WHERE Controle='000000000007'");
    const print::TextDocument &d = imprime("0002");
    EXPECT_EQ(escritas(d, 46, 90), QStringList{"xxxxxxxxxx"});
    EXPECT_TRUE(escritas(d, 46, 89).isEmpty());
    EXPECT_EQ(trecho(d, 46, 1, 89).trimmed(), QString()) << "no trip dates";
}

TEST_F(FormularioPreImpresso, AcentosDosFormularios)
{
    for (const char *codigo : {"0008", "0009"}) {
        const QByteArray sem = print::escpBytes(imprime(codigo, "000000000007", false));
        const QByteArray com = print::escpBytes(imprime(codigo, "000000000007", true));
        EXPECT_TRUE(sem.contains("JOSE CONCEICAO")) << codigo;
        // The cedilla is sent as C, backspace and comma, so the comma is struck over the letter;
        // without accents the name goes out as plain letters.
        EXPECT_TRUE(com.contains("C\b,")) << codigo;
    }
}

} // namespace
