// The subcontracting instruments "0010", "0011", "0012" and "0003" printed through the contract
// dispatcher against the in-process server: the closed job is caught by the output hook and read
// back as its page grid, its writes and its printer bytes.
#include "contracts/printouts/tests/ContratoDoTeste.h"

namespace {

// Checks the 0010 page cell by cell. Lines and columns count from 1 and both ends of a range are
// included, so columns 57 to 79 hold the 23 dashes of the rule.
TEST_F(InstrumentoDeSubcontratacao, PaginaDoContratoComManifestosPesosEFretePorQuilo)
{
    const print::TextDocument &d = imprime("0010");
    // The golden file covers the whole page; the checks after it name the single positions, so a
    // failure points at the block that moved.
    EXPECT_TRUE(test::matchesGolden(grade(d), QStringLiteral("contracts/printouts/tests/golden/0010.txt")));
    // entries: the null debit prints nothing, the null amounts count zero; an unknown code has no description
    EXPECT_EQ(trecho(d, 43, 6, 79), colunasNaGrade(6, {{6, "001"}, {12, "FRETE"}, {70, "  4.000,00"}}));
    EXPECT_EQ(trecho(d, 44, 6, 64), colunasNaGrade(6, {{6, "002"}, {12, "ADIANTAMENTO"}, {55, "  1.500,50"}}));
    EXPECT_EQ(trecho(d, 45, 6, 79).trimmed(), colunasNaGrade(6, {{6, "006"}, {12, "INSS"}}));
    EXPECT_EQ(trecho(d, 46, 6, 79), colunasNaGrade(6, {{6, "999"}, {55, "     10,00"}}));
    EXPECT_EQ(trecho(d, 47, 57, 79), QString(23, u'-'));
    // Debits are 1.500,50 + 10,00 = 1.510,50 against a credit of 4.000,00, which leaves the
    // 2.489,50 of the next line.
    EXPECT_EQ(trecho(d, 48, 55, 79), colunasNaGrade(55, {{55, "  1.510,50"}, {70, "  4.000,00"}}));
    EXPECT_EQ(trecho(d, 49, 43, 79), colunasNaGrade(43, {{43, "SALDO"}, {70, "  2.489,50"}}));
    // manifests: origin, destination, number, both weights padded to 7, then totals and the
    // freight per kilogram, 4000 / (2500 + 1800)
    EXPECT_EQ(trecho(d, 41, 93, 129), colunasNaGrade(93, {{93, "|MTZ"}, {98, "CPS"}, {102, "00000011"}, {112, "  2.000"}, {123, "    300"}}));
    EXPECT_EQ(trecho(d, 42, 93, 129), colunasNaGrade(93, {{93, "|MTZ"}, {98, "RIB"}, {102, "00000012"}, {112, "    500"}, {123, "  1.500"}}));
    // A manifest without weights leaves both columns blank and adds nothing: the totals are 2.000
    // + 500 = 2.500 and 300 + 1.500 = 1.800, and 4000 / 4300 rounds to 0,93.
    EXPECT_EQ(trecho(d, 43, 93, 129), colunasNaGrade(93, {{93, "|MTZ"}, {98, "RIB"}, {102, "00000013"}}));
    EXPECT_EQ(trecho(d, 44, 93, 129), QStringLiteral("|                   -----------------"));
    EXPECT_EQ(trecho(d, 45, 93, 129), colunasNaGrade(93, {{93, "|R$   0,93 FRETE/KG"}, {112, "  2.500"}, {123, "  1.800"}}));
    // The bar and the freight per kilogram go out as one string; two separate writes would
    // overstrike each other in this cell.
    EXPECT_EQ(escritas(d, 45, 93), QStringList{"|R$   0,93 FRETE/KG"});
    // headings: the bar of line 39 on column 93, the entry heading's ends at 63 and 78
    EXPECT_EQ(linha(d, 39).indexOf(u'|') + 1, 93);
    // indexOf counts from 0, so adding the length of the word gives the 1-based column of its last
    // letter. The debit figures fill columns 55 to 64 and end one column after their heading.
    EXPECT_EQ(linha(d, 41).indexOf(QStringLiteral("DEBITO")) + 6, 63);
    EXPECT_EQ(linha(d, 41).indexOf(QStringLiteral("CREDITO")) + 7, 78);
    // the trip line lists the "VIA" manifests only, one per line
    EXPECT_EQ(trecho(d, 62, 83, 129), QStringLiteral("07-00000011"));
    EXPECT_EQ(trecho(d, 64, 83, 129), QStringLiteral("08-00000013"));
    EXPECT_TRUE(linha(d, 65).isEmpty());
    EXPECT_EQ(trecho(d, 1, 106, 129), QStringLiteral("Impresso em.: 03/07/2026"));
}

TEST_F(InstrumentoDeSubcontratacao, ContratoSemLancamentosNemManifestosDeViagem)
{
    const print::TextDocument &d = imprime("0010", "000000000008");
    EXPECT_TRUE(test::matchesGolden(grade(d), QStringLiteral("contracts/printouts/tests/golden/0010-vazio.txt")));
    EXPECT_EQ(trecho(d, 43, 57, 79), QString(23, u'-'));
    EXPECT_EQ(trecho(d, 44, 55, 79), colunasNaGrade(55, {{55, "      0,00"}, {70, "      0,00"}}));
    EXPECT_EQ(trecho(d, 45, 43, 79), colunasNaGrade(43, {{43, "SALDO"}, {70, "      0,00"}}));
    // the closing rule on 41, blank weight totals and no freight per kilogram on 42
    EXPECT_EQ(trecho(d, 41, 93, 129), QStringLiteral("|                   -----------------"));
    EXPECT_TRUE(trecho(d, 42, 80, 129).trimmed().isEmpty()) << linha(d, 42).toStdString();
    // The empty weight totals are still written, as seven blanks. The grid alone cannot tell that
    // from no write at all, so the writes are read.
    EXPECT_EQ(escritas(d, 42, 112), QStringList{QString(7, u' ')});
    EXPECT_EQ(escritas(d, 42, 123), QStringList{QString(7, u' ')});
    EXPECT_FALSE(grade(d).join(u'\n').contains(QStringLiteral("FRETE/KG")));
    // the trailer's fields print their captions with nothing after them
    EXPECT_EQ(trecho(d, 27, 88, 129), QStringLiteral("PLACA/CARRETA"));
}

// Bold is made by striking the same cell twice: first the caption alone, then the caption with its
// value. The padding of both strings must match, or the second strike would land beside the first.
TEST_F(InstrumentoDeSubcontratacao, LegendasReforcadasSaoEscritasDuasVezesNaMesmaCelula)
{
    const print::TextDocument &d = imprime("0010");
    struct Caso {
        int linha, coluna;
        QStringList esperadas;
    };
    // The first three rows have a value after the caption; the last two are bare headings, so the
    // identical string is written twice.
    const Caso casos[] = {
        {12, 6, {"CONTRATANTE   ", "CONTRATANTE   EMITENTE DO CONTRATO LTDA"}},
        {17, 6, {"CONTRATADO    ", "CONTRATADO    PEDRO DONO"}},
        {21, 6, {"MOTORISTA    ", QString::fromUtf8("MOTORISTA    JOSÉ CONCEIÇÃO")}},
        {26, 6, {"VEICULO CONTRATO CAMINHAO/CAVALO", "VEICULO CONTRATO CAMINHAO/CAVALO"}},
        {26, 50, {"VEICULO CONTRATADO CARRETA/CARROCERIA", "VEICULO CONTRATADO CARRETA/CARROCERIA"}},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(escritas(d, k.linha, k.coluna), k.esperadas) << k.linha << "," << k.coluna;
    // a value is written once
    EXPECT_EQ(escritas(d, 15, 20), QStringList{"CNPJ: 11.222.333/0001-44"});
}

// The layouts share width, pitch, line spacing and title form, and differ in page length, printer
// model and preview border.
TEST_F(InstrumentoDeSubcontratacao, PaginaDeCadaLayout)
{
    struct Caso {
        const char *codigo;
        int linhas;
        print::PrinterModel impressora;
        print::PageLook borda;
    };
    // 0012 needs 68 lines because its fifteen condition lines run from 53 to 67, past the end of a
    // 66-line form.
    const Caso casos[] = {{"0010", 66, print::PrinterModel::Epson, print::PageLook::Ruled},
                          {"0011", 66, print::PrinterModel::Grafico, print::PageLook::Plain},
                          {"0012", 68, print::PrinterModel::HP, print::PageLook::Plain},
                          {"0003", 66, print::PrinterModel::Epson, print::PageLook::Ruled}};
    for (const Caso &k : casos) {
        const print::TextSettings s = imprime(k.codigo).settings;
        EXPECT_EQ(s.lines, k.linhas) << k.codigo;
        EXPECT_EQ(s.columns, 129) << k.codigo;
        EXPECT_EQ(s.pitch, print::Pitch::S17cpp) << k.codigo;
        EXPECT_EQ(s.lpi, print::LinesPerInch::Seis) << k.codigo;
        EXPECT_EQ(s.printer, k.impressora) << k.codigo;
        EXPECT_EQ(s.preview.look, k.borda) << k.codigo;
        EXPECT_TRUE(s.preview.enabled) << k.codigo;
        EXPECT_EQ(s.preview.zoom, -1) << k.codigo;
        // The title uses the contract's printed number, not the control it was loaded by.
        EXPECT_EQ(s.title, "CFV NR: 000000000070") << k.codigo;
        EXPECT_TRUE(s.useSpooler && !s.testPort) << k.codigo;
    }
}

// The last argument of imprime selects the accents. With false the bytes hold the bare letters;
// with true the letter is followed by a backspace and its mark, so the two are struck in one cell.
TEST_F(InstrumentoDeSubcontratacao, AcentosTransliteradosOuRetirados)
{
    const QByteArray sem = print::escpBytes(imprime("0010", "000000000007", false));
    const QByteArray com = print::escpBytes(imprime("0010", "000000000007", true));
    EXPECT_TRUE(sem.contains("MOTORISTA    JOSE CONCEICAO"));
    EXPECT_FALSE(com.contains("JOSE CONCEICAO"));
    // the plain letter, a backspace and its accent mark
    EXPECT_TRUE(com.contains("JOSE\b")) << com.toStdString();
    // The cedilla is made the same way, as C, backspace and comma.
    EXPECT_TRUE(com.contains("C\b,"));
    // Two other layouts are asked for their setting, one for each value of the flag, to show that
    // the choice is not particular to 0010.
    EXPECT_EQ(imprime("0003", "000000000007", false).settings.accents, print::Accents::WithoutAccents);
    EXPECT_EQ(imprime("0012", "000000000007", true).settings.accents, print::Accents::Transliterate);
}

// The installation and the session's branch decide the letterhead and the contracting party of
// 0011, while the middle signature follows the installation alone.
TEST_F(InstrumentoDeSubcontratacao, ContratanteDo0011PorInstalacaoEFilial)
{
    // Installation texts are read from the home directory. The temporary one must exist before the
    // text is stored and stay in scope for all the prints below.
    test::TemporaryHome casa;
    // A name is stored for branch 02 and none for 03, which separates the first two cases.
    textoDaInstalacaoNoTeste(casa.path(), "VRK TRANSPORTES", "02", "VRK TRANSPORTES RODOVIARIOS S.A.");
    struct Caso {
        const char *instalacao, *filial;
        QString linha1;
        QStringList contratante;
        const char *assinaturaDoMeio;
    };
    const QString demo = QStringLiteral("TRANSPORTES DEMO LTDA"), emitente = QStringLiteral("EMITENTE DO CONTRATO LTDA");
    // Branch 03 has no stored name, so its letterhead is blank and the caption is written once,
    // without falling back to the usual company. Branch 02 matches although the installation name
    // has trailing blanks. Branch 01, and 03 under another installation, print the usual names.
    const Caso casos[] = {
        {"VRK TRANSPORTES", "03", {}, {"CONTRATANTE   "}, "ASS. DEPTO AUTOMAÇÃO"},
        {"VRK TRANSPORTES     ", "02", "VRK TRANSPORTES RODOVIARIOS S.A.",
         {"CONTRATANTE   ", "CONTRATANTE   VRK TRANSPORTES RODOVIARIOS S.A."}, "ASS. DEPTO AUTOMAÇÃO"},
        {"VRK TRANSPORTES", "01", demo, {"CONTRATANTE   ", "CONTRATANTE   " + emitente}, "ASS. DEPTO AUTOMAÇÃO"},
        {"DEMONSTRACAO", "03", demo, {"CONTRATANTE   ", "CONTRATANTE   " + emitente}, "ASS. DO TCA OU PREPOSTO"},
    };
    for (const Caso &k : casos) {
        // The layout reads the global settings, so both must be set before imprime is called.
        shell::Config().NomeFantasia = QLatin1String(k.instalacao);
        shell::Config().Filial = QLatin1String(k.filial);
        const print::TextDocument &d = imprime("0011");
        // The cut at 100 columns keeps the comparison to the company name and leaves out whatever
        // stands at the right end of the line.
        EXPECT_EQ(linha(d, 1).left(100).trimmed(), k.linha1) << k.instalacao << k.filial;
        EXPECT_EQ(escritas(d, 12, 6), k.contratante) << k.instalacao << k.filial;
        EXPECT_EQ(trecho(d, 56, 69, 99).trimmed(), QString::fromUtf8(k.assinaturaDoMeio)) << k.instalacao << k.filial;
    }
}

// Covers what sets 0011 apart from 0010: the delivery list in the trip line, other headings, no
// freight per kilogram and shifted captions.
TEST_F(InstrumentoDeSubcontratacao, LinhasProprias0011)
{
    // one list paying this contract (its control) and one whose key is the contract's printed number
    exec("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, FilialContrato, ControleContrato) VALUES "
         "('01', 'REL', '00000555', '01', '000000000007'), ('01', 'REL', '00000999', '01', '000000000070')");
    const print::TextDocument &d = imprime("0011");
    // List 00000555 matches by control. 00000999 carries the printed number 70 in the control
    // column and would appear if the lookup used the wrong key.
    EXPECT_EQ(linha(d, 62), QStringLiteral("     Filial Origem/Viagem Numero: 01-REL-00000555"));
    EXPECT_EQ(trecho(d, 41, 6, 79), QStringLiteral("COD  DESCRICAO                                      DEBITO         CREDITO"));
    // The range goes one column beyond the rule, so the 74 dashes are shown to fill 6 to 79 and
    // stop there.
    EXPECT_EQ(trecho(d, 42, 6, 80), QString(74, u'-'));
    EXPECT_EQ(linha(d, 39).trimmed(), QStringLiteral("RECEBI O VALOR CORRESPONDENTE A EFETIVA CONCLUSAO DOS SERVICOS DESCRITO CONFORME SEGUE:"));
    EXPECT_TRUE(linha(d, 40).isEmpty());
    EXPECT_FALSE(grade(d).join(u'\n').contains(QStringLiteral("FRETE/KG")));
    // The caption is 14 characters wide here and 13 in 0010, so the driver's name starts at column
    // 20 instead of 19.
    EXPECT_EQ(escritas(d, 21, 6), QStringList({"MOTORISTA     ", QString::fromUtf8("MOTORISTA     JOSÉ CONCEIÇÃO")}));
    EXPECT_EQ(trecho(d, 24, 6, 70), colunasNaGrade(6, {{6, "CNH           CNH-123"}, {54, "R.G.: RG-77"}}));
    // Both vehicle headings are written a single time, unlike in 0010, and stand at columns 20 and
    // 88.
    EXPECT_EQ(escritas(d, 26, 20), QStringList{"VEICULO CONTRATO CAMINHAO/CAVALO"});
    EXPECT_EQ(escritas(d, 26, 88), QStringList{"VEICULO CONTRATADO CARRETA/CARROCERIA"});
    EXPECT_EQ(trecho(d, 27, 88, 129), QStringLiteral("PLACA/CARRETA CAR-2002"));
}

// 0012 gives the space of the other observations to its conditions, so just the first observation
// may appear anywhere on the page.
TEST_F(InstrumentoDeSubcontratacao, SoAPrimeiraObservacaoECondicoesDo0012)
{
    const print::TextDocument &d = imprime("0012");
    EXPECT_TRUE(test::matchesGolden(grade(d), QStringLiteral("contracts/printouts/tests/golden/0012.txt")));
    const QString tudo = grade(d).join(u'\n');
    EXPECT_TRUE(tudo.contains(QStringLiteral("OBSERVACAO 001")));
    for (const char *outra : {"OBSERVACAO 002", "OBSERVACAO 003"})
        EXPECT_FALSE(tudo.contains(QLatin1String(outra))) << outra;
    EXPECT_EQ(escritas(d, 48, 12), QStringList{"OBSERVACAO 001"});
    EXPECT_TRUE(linha(d, 53).startsWith(
        QStringLiteral("     1-O PRESENTE CONTRATO E FIRMADO PELAS PARTES IDENTIFICADAS NOS TERMOS DA LEGISLACAO PERTINENTE")));
    EXPECT_TRUE(linha(d, 67).startsWith(QStringLiteral("     9-")));
    EXPECT_FALSE(tudo.contains(QStringLiteral("OCORRENCIAS DE AVARIAS"))) << "no damage clause";
    EXPECT_FALSE(tudo.contains(QStringLiteral("Filial Origem/Viagem"))) << "no trip line";
    EXPECT_EQ(trecho(d, 13, 19, 22), QStringLiteral("AV P"));
}

// An installation may replace single lines of the conditions. The replacement must hit the right
// line and leave the others as they were.
TEST_F(InstrumentoDeSubcontratacao, CondicoesDo0012DaInstalacaoCabemNaLinha)
{
    // The standard text is read before the temporary home receives its own line; read later, it
    // would already hold the replacement and the comparison would prove nothing.
    const QStringList padrao = condicoesDoInstrumento0012();
    ASSERT_EQ(padrao.size(), 15);
    // Conditions start at column 6 of a 129-column page, which leaves 129 - 5 = 124 characters; a
    // longer line would run off the form.
    for (const QString &l : padrao)
        EXPECT_LE(l.size(), 124) << l.toStdString();
    test::TemporaryHome casa;
    // Keys count from 1, so key 15 replaces index 14, the last line.
    textoDaInstalacaoNoTeste(casa.path(), "Condicoes0012", "15", "9-FORO DA CAPITAL.");
    const QStringList proprias = condicoesDoInstrumento0012();
    EXPECT_EQ(proprias.mid(0, 14), padrao.mid(0, 14));
    EXPECT_EQ(proprias[14], "9-FORO DA CAPITAL.");
    EXPECT_EQ(trecho(imprime("0012"), 67, 6, 129), QStringLiteral("9-FORO DA CAPITAL."));
}

// 0003 puts the parties side by side, with the contractor at column 1 and the driver at column 70,
// and its captions are 13 characters wide.
TEST_F(InstrumentoDeSubcontratacao, PosicoesDo0003)
{
    const print::TextDocument &d = imprime("0003");
    EXPECT_TRUE(test::matchesGolden(grade(d), QStringLiteral("contracts/printouts/tests/golden/0003.txt")));
    EXPECT_EQ(escritas(d, 12, 1), QStringList({"CONTRATADO   ", "CONTRATADO   PEDRO DONO"}));
    EXPECT_EQ(escritas(d, 12, 70), QStringList({"MOTORISTA    ", QString::fromUtf8("MOTORISTA    JOSÉ CONCEIÇÃO")}));
    EXPECT_EQ(escritas(d, 6, 1), QStringList({"CONTRATANTE  ", "CONTRATANTE  EMITENTE DO CONTRATO LTDA"}));
    EXPECT_EQ(escritas(d, 32, 1), QStringList({"PRECO DO SERVICO", "PRECO DO SERVICO"}));
    EXPECT_EQ(trecho(d, 15, 83, 129), colunasNaGrade(83, {{83, "CNH : CNH-123"}, {103, "R.G.: RG-77"}}));
    EXPECT_EQ(trecho(d, 20, 70, 129), QStringLiteral("PLACA/CARRETA CAR-2002"));
    EXPECT_EQ(trecho(d, 36, 2, 74), colunasNaGrade(2, {{2, "001"}, {7, "FRETE"}, {65, "  4.000,00"}}));
    EXPECT_EQ(trecho(d, 37, 50, 59), QStringLiteral("  1.500,50"));
    EXPECT_EQ(trecho(d, 42, 52, 74), colunasNaGrade(52, {{52, "SALDO"}, {65, "  2.489,50"}}));
    EXPECT_EQ(trecho(d, 57, 73, 129), QStringLiteral("07-00000011"));
    EXPECT_FALSE(linha(d, 1).startsWith(QStringLiteral("     TRANSPORTES DEMO"))) << "no letterhead";
}

} // namespace

namespace {

// Blocks that grow do not push the ones below them. The overlap is part of the printed form, so
// the test pins both blocks on the lines they share.
TEST_F(InstrumentoDeSubcontratacao, BlocosFicamNasLinhasFixasQuandoTransbordam)
{
    // seven entries and six "VIA" manifests: the balance falls on the observations, the manifest
    // list runs past the 66 lines of the form, and nothing moves
    for (const char *s : {"005", "006", "007"})
        lancamento("000000000007", s, "005", {}, 100);
    // Added to the three VIA manifests already in the data, these make six.
    for (const char *m : {"00000015", "00000016", "00000017"})
        c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) VALUES "
                               "('01', '00000001', 'VIA', :M, '07')"),
                {parDoInstrumento("M", QLatin1String(m))});
    const print::TextDocument &d = imprime("0010");
    // A list longer than the form must not start a second page, and the page index used below
    // depends on that.
    ASSERT_EQ(d.pages.size(), 1);
    EXPECT_EQ(escritas(d, 50, 57), QStringList{QString(23, u'-')});
    EXPECT_EQ(escritas(d, 52, 43), QStringList{"SALDO"});
    // The three added credits of 100 raise the balance from 2.489,50 to 2.789,50.
    EXPECT_EQ(escritas(d, 52, 70), QStringList{"  2.789,50"});
    EXPECT_EQ(escritas(d, 51, 6), QStringList{"OBSERVACAO 001"});
    EXPECT_EQ(escritas(d, 50, 6), QStringList{"OBSERVACOES"});
    // manifest totals at 47 and 48, the list of line 62 down to 67
    EXPECT_EQ(escritas(d, 47, 93), QStringList{"|                   -----------------"});
    EXPECT_EQ(escritas(d, 67, 83), QStringList{"07-00000017"});
    EXPECT_EQ(print::textGrid(d.pages[0], d.settings).size(), 67);
}

} // namespace

namespace {

// The page carries the server's date, so an unreachable clock must stop the print with an error
// and not let it go out with a local date.
TEST_F(InstrumentoDeSubcontratacao, SemADataDoServidorNadaSeImprime)
{
    // the clock's server cannot be reached: the error reaches the caller and no page goes out
    remote::SocketConnection inalcancavel;
    inalcancavel.setHost(QStringLiteral("127.0.0.1"));
    // A port that was just found free has no listener, so the connection fails; the timeout limits
    // the wait to two seconds.
    inalcancavel.setPort(test::freeTcpPort());
    inalcancavel.setConnectTimeout(2000);
    // The global broker now points at a local object. It must be given the fixture's socket again
    // before this function ends, or it would be left with a dangling pointer.
    shell::dmConexao().ConnectionBroker_Licenca->setConnection(&inalcancavel);
    // Clearing the list first makes the final check speak of this call alone.
    documentos.clear();
    EXPECT_ANY_THROW(ImprimeContratoDeFrete("01", "000000000007", "0010", true, false));
    shell::dmConexao().ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
    EXPECT_TRUE(documentos.isEmpty());
}

} // namespace
