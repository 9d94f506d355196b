// The boxed road-transport contracts "0004", "0006" and "0007" printed through the contract
// dispatcher against the in-process server: the page grids, the price block, the money values,
// the conditions and the refusals.
#include "contracts/printouts/Cfv.h"
#include "contracts/printouts/ContratoEmQuadros.h"
#include "contracts/printouts/ImprimeContratoDeFrete.h"
#include "contracts/printouts/ValoresDoContrato.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::contracts::printouts;

namespace {

// Prints the boxed contracts over a seeded database and checks the captured pages cell by cell,
// some of them also against golden files. SetUp starts a server fixture, points the shell's global
// connection and configuration at it, installs a hook that collects printed documents, and seeds
// one contract with its trip, vehicle and people. A test then posts the entries it needs, calls
// the dispatcher directly or through imprime, and reads the resulting text grids with em.
// Documents land in saidas, which has to be cleared before a print so that index 0 is the newest
// one.
data::Param pq(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }
data::Param pqReal(const char *n, double v) { return data::Param{QLatin1String(n), v, data::FieldType::Float}; }

class ContratoEmQuadros : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        c = f->connection();
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        shell::TConfig &cfg = shell::Config();
        cfg.Filial = QStringLiteral("01");
        cfg.Login = QStringLiteral("MASTER");
        // The hook captures this and writes to saidas, so it must not outlive the test object; the
        // hook it replaces is kept for TearDown to put back.
        anterior = print::setTextOutputHook([this](const print::TextDocument &d) {
            saidas.append(d);
            return true;
        });
        registraImpressaoDeContrato();

        exec("INSERT INTO EMPRESA (Empresa, RazaoSocial) SELECT '01', 'TRANSPORTES DEMO LTDA' WHERE NOT EXISTS "
             "(SELECT 1 FROM EMPRESA WHERE Empresa='01')");
        exec("UPDATE EMPRESA SET RazaoSocial='TRANSPORTES DEMO LTDA' WHERE Empresa='01'");
        exec("UPDATE FILIAL SET Empresa='01', Sigla='MTZ', TipoDeEndereco='RUA', Endereco='DAS FLORES', Numero='100', "
             "Cnpj='11.222.333/0001-44', Inscricao='111.222.333', Cidade='SAO PAULO', Uf='SP', Cep='01001000' WHERE Filial='01'");
        exec("INSERT INTO FILIAL (Filial, Empresa, Sigla, Cidade, Uf) VALUES ('08', '01', 'RIB', 'RIBEIRAO PRETO', 'SP')");
        exec("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, TipoDeEndereco, Endereco, Numero, Cidade, Uf, Cep, Cnh, Rg) VALUES "
             "('101.202.303-01', 'JOÃO MOTORISTA', 'AV', 'BRASIL', '20', 'CAMPINAS', 'SP', '13000000', 'CNH-123', 'RG-1'), "
             "('404.505.606-02', 'PEDRO DONO', 'RUA', 'SETE', '7', 'SANTOS', 'SP', '11000000', NULL, 'RG-2')");
        exec("INSERT INTO VeiculoMarca (Marca, Descricao) VALUES ('VLV', 'VOLVO')");
        exec("INSERT INTO VeiculoTipo (Tipo, Descricao) VALUES ('CAV', 'CAVALO')");
        exec("INSERT INTO Veiculo (Placa, Marca, Tipo, Cidade, Uf, Ano, Chassi, CapacidadeCubica) VALUES ('VGM-1001', 'VLV', "
             "'CAV', 'SANTOS', 'SP', '2020', '9BW000111', 12345.678901)");
        exec("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, DataSaida, HoraSaida, DataPrevisaoChegada, HoraPrevisaoChegada) "
             "VALUES ('01', '00000001', 'VGM-1001', '2026-06-15', '08:00', '2026-06-18', '18:30')");
        // Kind 101 has a description longer than its label on the page: "0004" prints only its
        // first 22 characters, "ESTADIA DE ESPERA NO C".
        exec("INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema) VALUES "
             "('101', 'ESTADIA DE ESPERA NO CLIENTE FINAL', 'C', 'CONTRATO DE VIAGEM', 'USUARIO'), "
             "('102', 'BONUS', 'C', 'CONTRATO DE VIAGEM', 'USUARIO'), "
             "('103', 'AVARIA', 'D', 'CONTRATO DE VIAGEM', 'USUARIO')");
        // The issue date drives the payment date: thirty days after 15/06/2026 is the 15/07/2026
        // the tests expect. The contract starts without entries, so a test that needs prices must
        // add them itself.
        c->exec(QStringLiteral("INSERT INTO ContratoDeFrete (Filial, Controle, Contrato, FilialDestino, Emissao, Placa, Motorista, "
                               "Proprietario, Situacao, FilialViagem, NumeroDaViagem) VALUES ('01', '000000000007', '000000000070', "
                               "'08', :E, 'VGM-1001', '101.202.303-01', '404.505.606-02', 'AGUARDANDO IMPRESSAO', '01', '00000001')"),
                {pq("E", QDateTime(QDate(2026, 6, 15), QTime()))});
        // A line of the observation box takes 90 characters, so the A's fill the first line and
        // the B's begin the second; a wrong break shows at once.
        c->exec(QStringLiteral("INSERT INTO ContratoDeFreteObservacao (Filial, Controle, Linha, Observacao) VALUES ('01', "
                               "'000000000007', '001', :O)"),
                {pq("O", QString(90, u'A') + QString(30, u'B'))});
    }
    void TearDown() override
    {
        // gtest runs TearDown even when SetUp stopped early; f is then still null and no hook was
        // installed.
        if (!f)
            return;
        print::setTextOutputHook(anterior);
        LiberaForm_Cfv();
        // The connection handle is dropped before the server fixture it came from.
        c = {};
        f.reset();
    }
    void exec(const char *sql) { c->exec(QString::fromUtf8(sql)); }
    void lancamento(int seq, const char *codigo, double debito, double credito)
    {
        // The sequence is stored as three digits with leading zeros, 1 as "001" and 20 as "020",
        // so text order agrees with numeric order.
        c->exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito, "
                               "Credito) VALUES ('01', '000000000007', :S, :K, :D, :R)"),
                {pq("S", QStringLiteral("%1").arg(seq, 3, 10, QLatin1Char('0'))), pq("K", QLatin1String(codigo)), pqReal("D", debito),
                 pqReal("R", credito)});
    }
    // 001, 002, 004, 005, two user credit kinds; 006 and 009 only for "0006"
    void lancamentosDoQuadro()
    {
        // Credits add up to 1000 + 50 + 100 + 25,50 = 1175,50 and debits to 300 + 15 + 22 + 11 =
        // 348,00, which leaves 827,50. Changing an amount here changes the expected balances and
        // the golden pages.
        lancamento(1, "001", 0, 1000);
        lancamento(2, "002", 300, 0);
        lancamento(3, "004", 15, 0);
        lancamento(4, "005", 0, 50);
        lancamento(5, "101", 0, 100);
        lancamento(6, "102", 0, 25.5);
        lancamento(7, "006", 22, 0);
        lancamento(8, "009", 11, 0);
    }
    // The pages of the one print the call made.
    QList<QStringList> imprime(const char *codigo, bool segundaVia = false, bool acento = true)
    {
        saidas.clear();
        EXPECT_TRUE(ImprimeContratoDeFrete("01", "000000000007", QLatin1String(codigo), acento, segundaVia)) << codigo;
        QList<QStringList> paginas;
        // A failed EXPECT_TRUE lets the run go on, so an empty list is returned here and the
        // caller's size check can end the test before it indexes a page.
        if (saidas.size() != 1)
            return paginas;
        for (const print::TextPage &p : saidas[0].pages)
            paginas << print::textGrid(p, saidas[0].settings);
        return paginas;
    }
    // Lines and columns count from 1: em(g, 27, 156, 10) takes characters 155 to 164 of g[26]. A
    // position beyond the grid gives an empty or shorter text, not an error.
    static QString em(const QStringList &g, int linha, int coluna, int n) { return g.value(linha - 1).mid(coluna - 1, n); }

    // Declared before f, so on destruction the database object outlives the server fixture built
    // from its options.
    test::BancoDoTeste banco{"cvquadros_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    ui::RecordingMessageSink sink;
    print::TextOutputHook anterior;
    QList<print::TextDocument> saidas;
};

TEST_F(ContratoEmQuadros, PaginaDo0004ComSeisPrecosEMoldura)
{
    lancamentosDoQuadro();
    const QList<QStringList> p = imprime("0004", true);
    ASSERT_EQ(p.size(), 1);
    const QStringList &g = p[0];
    EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("contracts/printouts/tests/golden/0004.txt")));

    const print::TextSettings &s = saidas[0].settings;
    EXPECT_EQ(s.columns, 166);
    EXPECT_EQ(s.pitch, print::Pitch::S20cpp);
    EXPECT_EQ(s.printer, print::PrinterModel::Rima);
    EXPECT_TRUE(s.preview.enabled);
    EXPECT_EQ(s.title, "CFV NR: 000000000070");

    struct Preco {
        int linha;
        const char *rotulo, *valor;
    };
    // Items take every second line from 6 on, with the label at column 112 and the amount at 156.
    // A debit is eleven characters wide because of its trailing minus, which lands on column 166,
    // the column of the frame's right bar.
    const Preco precos[] = {{6, "FRETE TOTAL CONTRATADO: ", "  1.000,00"}, {8, "ADIANTAMENTO: ", "    300,00-"},
                            {10, "IRRF: ", "     15,00-"},                  {12, "PEDÁGIO: ", "     50,00"},
                            {14, "ESTADIA DE ESPERA NO C: ", "    100,00"}, {16, "BONUS: ", "     25,50"}};
    for (const Preco &k : precos) {
        EXPECT_EQ(em(g, k.linha, 112, QString::fromUtf8(k.rotulo).size()), QString::fromUtf8(k.rotulo)) << k.linha;
        EXPECT_EQ(em(g, k.linha, 156, QString::fromUtf8(k.valor).size()), QString::fromUtf8(k.valor)) << k.linha;
    }
    EXPECT_TRUE(em(g, 18, 112, 40).trimmed().isEmpty());
    EXPECT_FALSE(g.join(u'\n').contains(QStringLiteral("INSS")));
    // C = 1175,50, D = 348,00
    EXPECT_EQ(em(g, 27, 156, 10), "    827,50");
    EXPECT_EQ(em(g, 45, 95, 10), "    348,00");
    EXPECT_EQ(em(g, 26, 112, 7), "SALDO: ");
    EXPECT_EQ(em(g, 26, 122, 10), "15/07/2026");
    EXPECT_EQ(em(g, 42, 28, 10), "15/07/2026");
    EXPECT_EQ(em(g, 24, 20, 30), "CAP. CARGA UTIL   : 12345,6789");
    EXPECT_EQ(em(g, 30, 4, 91), QString(90, u'A') + u'|');   // the receipt box's bar follows
    EXPECT_EQ(em(g, 31, 4, 31), QString(30, u'B') + u' ');
    EXPECT_EQ(em(g, 40, 34, 15), QString::fromUtf8("HORÁRIO:  08:00"));
    EXPECT_EQ(em(g, 41, 34, 15), QString::fromUtf8("HORÁRIO:  18:30"));

    // the frame: bars and rules at their cells
    const QList<std::pair<int, int>> barras{{1, 2}, {33, 2}, {64, 2}, {1, 166}, {64, 166}, {2, 110}, {43, 110},
                                            {31, 94}, {46, 94}, {40, 50}, {45, 50}};
    for (const auto &[l, k] : barras)
        EXPECT_EQ(em(g, l, k, 1), "|") << l << "," << k;
    // A full rule runs between the corner bars at 2 and 166, so it fills columns 3 to 165, which
    // is 163 cells.
    for (int l : {1, 28, 47, 64})
        EXPECT_EQ(em(g, l, 3, 163), QString(163, u'-')) << l;
    // crossings: the bar of the inner boxes stands on the rule
    EXPECT_EQ(em(g, 5, 3, 163), QString(107, u'-') + u'|' + QString(55, u'-'));
    // Here the crossing bar is the one at column 94: 91 dashes fill columns 3 to 93 and 71 fill 95
    // to 165.
    EXPECT_EQ(em(g, 36, 3, 163), QString(91, u'-') + u'|' + QString(71, u'-'));
    for (int l : {10, 15, 20})
        EXPECT_EQ(em(g, l, 3, 108), QString(107, u'-') + u'|') << l;
    // the rule of line 39 and the frame's bar share column 2: the bar is written last
    EXPECT_EQ(em(g, 39, 2, 93), u'|' + QString(91, u'-') + u'|');
}

TEST_F(ContratoEmQuadros, SegundaViaSoMudaAMarca)
{
    lancamentosDoQuadro();
    const QStringList com = imprime("0004", true).value(0), sem = imprime("0004", false).value(0);
    ASSERT_EQ(com.size(), sem.size());
    for (int l = 0; l < com.size(); ++l)
        if (l != 2)
            EXPECT_EQ(com[l], sem[l]) << l + 1;
    EXPECT_TRUE(com[2].mid(149).contains(u'V'));
    // Sixteen cells from column 150 end at 165 and so leave out the frame's bar at 166, which
    // would keep the text from being blank.
    EXPECT_EQ(sem[2].mid(149, 16).trimmed(), "");
    EXPECT_EQ(com[2].left(149), sem[2].left(149));
}

TEST_F(ContratoEmQuadros, ImpostosPorMembro)
{
    lancamentosDoQuadro();
    struct Caso {
        const char *codigo;
        int colunas, colunaDoValor;
        const char *irrf;
        bool inss;
    };
    // The forms take the withheld tax from different entries: "0004" and "0007" show the 15,00 of
    // code "004", while "0006" shows the 11,00 of "009" as IRRF and adds an INSS line with the
    // 22,00 of "006".
    const Caso casos[] = {{"0004", 166, 156, "     15,00-", false}, {"0006", 154, 140, "     11,00-", true},
                          {"0007", 154, 140, "     15,00-", false}};
    for (const Caso &k : casos) {
        const QList<QStringList> p = imprime(k.codigo);
        ASSERT_FALSE(p.isEmpty()) << k.codigo;
        EXPECT_EQ(saidas[0].settings.columns, k.colunas) << k.codigo;
        const int primeira = QLatin1String(k.codigo) == u"0007" ? 7 : 6;
        const QStringList &g = p[0];
        if (QLatin1String(k.codigo) == u"0006")
            EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("contracts/printouts/tests/golden/0006.txt")));
        // FRETE, ADIANTAMENTO, IRRF (and INSS), PEDÁGIO, the two user credits
        EXPECT_EQ(em(g, primeira + 4, 112, 6), "IRRF: ") << k.codigo;
        EXPECT_EQ(em(g, primeira + 4, k.colunaDoValor, 11), QLatin1String(k.irrf)) << k.codigo;
        // Checked both ways: INSS must be present on "0006" and absent on the others, where
        // PEDÁGIO moves up into its slot.
        EXPECT_EQ(em(g, primeira + 6, 112, 6) == u"INSS: ", k.inss) << k.codigo;
        if (k.inss)
            EXPECT_EQ(em(g, primeira + 6, k.colunaDoValor, 11), "     22,00-");
        EXPECT_EQ(em(g, primeira + (k.inss ? 8 : 6), 112, 9), QString::fromUtf8("PEDÁGIO: ")) << k.codigo;
    }
}

TEST_F(ContratoEmQuadros, VersoDo0007ComDezesseteCondicoes)
{
    lancamentosDoQuadro();
    const QList<QStringList> p = imprime("0007");
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(test::matchesGolden(p[0] + QStringList{QStringLiteral("\f")} + p[1],
                                    QStringLiteral("contracts/printouts/tests/golden/0007.txt")));
    EXPECT_TRUE(p[0][1].contains(QString::fromUtf8("Página.: 01-02")));
    EXPECT_TRUE(p[1][1].contains(QString::fromUtf8("Página.: 02-02")));
    QStringList numeros;
    for (int l = 6; l <= 42; ++l) {
        // Six characters from column 3 are enough for a one or two digit number and its separator:
        // in "17 - " the separator is at index 2 and left(2) gives 17. Lines without such a prefix
        // are skipped, so the list shows that the conditions are complete and in order.
        const QString linha = em(p[1], l, 3, 6);
        const qsizetype traco = linha.indexOf(QStringLiteral(" - "));
        if (traco > 0 && linha.left(traco).toInt() > 0)
            numeros << linha.left(traco);
    }
    QStringList esperados;
    for (int n = 1; n <= 17; ++n)
        esperados << QString::number(n);
    EXPECT_EQ(numeros, esperados);
    // no receipt, discharge or paid value on page 1; balance on line 28
    const QString pagina1 = p[0].join(u'\n');
    EXPECT_FALSE(pagina1.contains(QStringLiteral("VALOR PAGO")));
    EXPECT_FALSE(pagina1.contains(QStringLiteral("RECEBI A DOCUMENTA")));
    EXPECT_EQ(em(p[0], 28, 140, 10), "    827,50");
}

TEST_F(ContratoEmQuadros, PrecosDemaisFicamOndeCaem)
{
    lancamentosDoQuadro();
    for (int i = 0; i < 6; ++i)
        lancamento(20 + i, "102", 0, 1);
    const QList<QStringList> p = imprime("0004");
    ASSERT_EQ(p.size(), 1);
    // twelve items: the eleventh on line 26 under the balance label written over it, the twelfth
    // on 28; the balance stays on line 27
    EXPECT_EQ(em(p[0], 26, 112, 7), "SALDO: ");
    EXPECT_EQ(em(p[0], 26, 156, 10), "      1,00");
    EXPECT_EQ(em(p[0], 28, 112, 7), "BONUS: ");
    EXPECT_EQ(em(p[0], 28, 156, 10), "      1,00");
    EXPECT_EQ(em(p[0], 27, 156, 10), "    833,50");
}

TEST_F(ContratoEmQuadros, SemLancamentosSaldoEPagoZero)
{
    const QList<QStringList> p = imprime("0004");
    ASSERT_EQ(p.size(), 1);
    // no price line at all
    for (int l = 6; l <= 24; ++l)
        EXPECT_EQ(em(p[0], l, 111, 55).trimmed(), "") << l;
    // Unlike the price lines, the two totals are not left blank without entries; they print as
    // 0,00.
    EXPECT_EQ(em(p[0], 27, 156, 10), "      0,00");
    EXPECT_EQ(em(p[0], 45, 95, 10), "      0,00");
    EXPECT_EQ(em(p[0], 37, 4, 20), "VALOR POR EXTENSO: (");
    EXPECT_GT(em(p[0], 37, 24, 82).trimmed().size(), 0);   // the words for zero
}

TEST_F(ContratoEmQuadros, ExtensoEmDuasLinhasCortado)
{
    struct Caso {
        int tamanho;
        int primeira, segunda;
    };
    // Each part holds at most 82 characters: 83 splits into 82 and 1, while 200 fills both and
    // loses its last 36. A short text still gives two parts, the second one empty.
    const Caso casos[] = {{10, 10, 0}, {82, 82, 0}, {83, 82, 1}, {164, 82, 82}, {200, 82, 82}};
    for (const Caso &k : casos) {
        QString t;
        for (int i = 0; i < k.tamanho; ++i)
            t += QChar(u'a' + i % 26);
        const QStringList partes = extensoEmDuasLinhas(t);
        ASSERT_EQ(partes.size(), 2);
        EXPECT_EQ(partes[0].size(), k.primeira) << k.tamanho;
        EXPECT_EQ(partes[1].size(), k.segunda) << k.tamanho;
        EXPECT_EQ(partes[0] + partes[1], t.left(164));
    }
    // Thirty days from 15/12/2026 cross the year end: 16 of them remain in December and 14 fall in
    // January. An invalid date gives an empty text.
    EXPECT_EQ(prazoDePagamento(QDate(2026, 12, 15)), "14/01/2027");
    EXPECT_EQ(prazoDePagamento(QDate()), "");
}

TEST_F(ContratoEmQuadros, HorarioDaViagemIlegivelAbandonaAImpressao)
{
    lancamentosDoQuadro();
    struct Caso {
        const char *hora;
        bool imprime;
        const char *impressa;
    };
    // an empty time is a trip without one and prints blank; a text that is no time refuses the print
    const Caso casos[] = {{"18h30", false, ""}, {"25:00", false, ""}, {"", true, ""}, {"7:05", true, "07:05"}};
    for (const Caso &k : casos) {
        c->exec(QStringLiteral("UPDATE Viagem SET HoraPrevisaoChegada=:H WHERE NumeroDaViagem='00000001'"),
                {pq("H", QLatin1String(k.hora))});
        // The dispatcher is called directly because imprime expects success, so the documents and
        // messages of the previous case must be cleared by hand.
        saidas.clear();
        sink.messages.clear();
        EXPECT_EQ(ImprimeContratoDeFrete("01", "000000000007", "0006", true, false), k.imprime) << k.hora;
        if (!k.imprime) {
            EXPECT_TRUE(saidas.isEmpty()) << k.hora;
            ASSERT_EQ(sink.messages.size(), 1) << k.hora;
            EXPECT_TRUE(sink.texts().value(0).contains(QLatin1String(k.hora))) << k.hora;
            continue;
        }
        ASSERT_EQ(saidas.size(), 1) << k.hora;
        EXPECT_TRUE(sink.messages.isEmpty()) << k.hora;
        const QStringList g = print::textGrid(saidas[0].pages[0], saidas[0].settings);
        // Both sides are trimmed because an empty time leaves only the label, followed by blanks.
        // "7:05" comes out with a leading zero.
        EXPECT_EQ(em(g, 41, 34, 15).trimmed(), (QString::fromUtf8("HORÁRIO:  ") + QLatin1String(k.impressa)).trimmed()) << k.hora;
    }
}

TEST_F(ContratoEmQuadros, AcentosEnviadosOuTirados)
{
    for (const bool acento : {true, false}) {
        ASSERT_EQ(imprime("0006", false, acento).size(), 1);
        EXPECT_EQ(saidas[0].settings.accents, acento ? print::Accents::Transliterate : print::Accents::WithoutAccents);
        const QByteArray bytes = print::escpBytes(saidas[0]);
        // the driver's "JOÃO": transliterated it keeps its tilde struck over the letter
        EXPECT_EQ(bytes.contains("JOAO"), !acento) << acento;
    }
}

TEST_F(ContratoEmQuadros, CondicoesDaInstalacao)
{
    test::TemporaryHome casa;
    QFile ini(casa.path() + QStringLiteral("/ContratoDeFrete.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[CondicoesGerais]\n2=Texto proprio da condicao dois.\n");
    // Closed before printing, so that the text is on disk when the conditions are read.
    ini.close();
    const QStringList g = imprime("0004").value(0);
    EXPECT_EQ(em(g, 51, 3, 35), "2 - Texto proprio da condicao dois.");
    EXPECT_TRUE(em(g, 49, 3, 4) == u"1 - ");   // the default of the others stays

    struct Caso {
        const char *texto;
        int linhas, largura;
        QStringList esperado;
    };
    // "um dois" is exactly seven characters and fits the width. The line limit wins over the
    // width, so "tres quatro" stays whole with eleven characters, and an empty text still gives
    // one empty line.
    const Caso casos[] = {{"um dois tres", 2, 7, {"um dois", "tres"}},
                          {"um dois tres quatro", 2, 7, {"um dois", "tres quatro"}},   // the rest stays on the last line
                          {"", 1, 10, {""}}};
    for (const Caso &k : casos)
        EXPECT_EQ(linhasDaCondicao(QLatin1String(k.texto), k.linhas, k.largura), k.esperado) << k.texto;
}

} // namespace
