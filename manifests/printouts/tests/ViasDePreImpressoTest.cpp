// The invoice-line manifests and the pre-printed forms with the contract, printed through the
// dispatcher against the in-process server: page grids (golden files and the cells each case is
// about), the freight apportionment alone, and the marks "0003" leaves only after a real print.
#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "manifests/printouts/ViasDePreImpresso.h"
#include "manifests/tests/SessaoDasTelas.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "appserver/db/Database.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TextoDoPdf.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::manifests::printouts;

namespace {

// ---- the apportionment alone -------------------------------------------------------------

TEST(RateioDoFrete, SharesByWeightTheLastTakingTheRest)
{
    // One bill to split: its freight and weight, the weights of its invoices, and the share
    // expected for each invoice in the same order.
    struct Caso {
        const char *nome;
        double frete, pesoDoConhecimento;
        QList<double> pesos;
        QList<double> partes;
    };
    // In the first case 100 * 10 / 60 gives 16.67 and 100 * 20 / 60 gives 33.33, and the last
    // invoice takes the remaining 50.00 without a division. With no bill weight, every invoice
    // before the last gets the full freight, so the last one comes to 100 - 200 = -100. The
    // half-cent cases round to the even cent: 0.125 to 0.12 and 0.175 to 0.18, the last invoice
    // absorbing the difference.
    const Caso casos[] = {
        {"por peso", 100.00, 60, {10, 20, 30}, {16.67, 33.33, 50.00}},
        {"uma nota leva tudo", 100.00, 60, {5}, {100.00}},
        {"sem peso do conhecimento", 100.00, 0, {10, 20, 30}, {100.00, 100.00, -100.00}},
        {"meio centavo ao par", 0.25, 2, {1, 1}, {0.12, 0.13}},
        {"meio centavo ao par acima", 0.35, 2, {1, 1}, {0.18, 0.17}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // The number of invoices is given up front because the split must know which call is the
        // last one. The same object then goes through all calls for the bill, in printing order.
        RateioDoConhecimento r = iniciaRateio(int(k.pesos.size()), k.frete);
        double soma = 0;
        for (qsizetype i = 0; i < k.pesos.size(); ++i) {
            const double parte = rateiaNota(r, k.pesos[i], k.pesoDoConhecimento);
            EXPECT_NEAR(parte, k.partes[i], 1e-9) << i;
            soma += parte;
        }
        // Whatever the rounding did, the shares must add up to the bill's freight; even the case
        // without weight does, as 100 + 100 - 100.
        EXPECT_NEAR(soma, k.frete, 1e-9);
    }
}

// ---- printing through the dispatcher -------------------------------------------------------

data::Param pv(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }
// Sends the number with an explicit Float type instead of leaving the type to be taken from the
// variant; weights and amounts go through here.
data::Param pn(const char *n, double v) { return data::Param{QLatin1String(n), v, data::FieldType::Float}; }

// One invoice of a bill. Its weight, volumes and value also feed the bill's own totals in
// conhecimento, so a test states them once.
struct Nota {
    QString numero;
    const char *remetente;
    double peso;
    int volumes;
    double valor;
};

// Prints one trip, branch "01" number "00000001", through ImprimeManifesto against the test server
// and keeps each document that reaches the output hook. SetUp creates the people, vehicle,
// branches, clients and the trip itself. Each test then adds manifests first, bills on them next
// and possibly a contract, and calls imprime, after which em, grade and paginas read the latest
// document. Checks on what printing changed go to the database through situacao.
class ViasDePreImpresso : public manifests::test::SessaoDasTelas {
protected:
    void SetUp() override
    {
        // Has to come first: every insert below goes through the connection it opens.
        ligaServidor();
        // A reference to the shared configuration, so the values set here reach the printing code.
        // They are set again for every test, which undoes a change of trade name made by an
        // earlier one.
        shell::TConfig &cfg = shell::Config();
        cfg.Filial = QStringLiteral("01");
        cfg.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        cfg.RazaoSocial = QStringLiteral("TRANSPORTES DEMO LTDA");
        // Makes the form codes used below known to the dispatcher; ImprimeManifesto finds a form
        // by its code.
        registraViasDePreImpresso();
        // The flag is read when the dialog would open, not here, so a test can set aceitaSetup to
        // false after SetUp and have the set-up cancelled.
        anteriorSetup = print::setTextSetupHook([this](print::TextSettings &) { return aceitaSetup; });
        anteriorSaida = print::setTextOutputHook([this](const print::TextDocument &d) {
            documentos.append(d);
            return true;
        });
        // Clears the bills already in the database, so that only those a test adds can appear.
        c->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        exec("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, TipoDeEndereco, Endereco, Numero, Cidade, Uf, Telefone, Celular, Cnh, "
             "Rg) VALUES ('101.202.303-01', 'JOAO DA SILVA MOTORISTA', 'RUA', 'DAS FLORES', '10', 'CAMPINAS', 'SP', '(19) 3333-4444', "
             "'(19) 99999-0000', '12345678900', '11.222.333-4'), ('404.505.606-02', 'PEDRO DONO', 'AV', 'BRASIL', '20', 'SANTOS', "
             "'SP', '(13) 2222-1111', '(13) 98888-7777', NULL, NULL)");
        exec("INSERT INTO VeiculoMarca (Marca, Descricao) VALUES ('VLV', 'VOLVO')");
        exec("INSERT INTO Veiculo (Placa, Marca, Cor, Ano, Cidade, Motorista, Proprietario) VALUES ('VGM-1001', 'VLV', 'BRANCA', "
             "'2020', 'CAMPINAS', '101.202.303-01', '404.505.606-02')");
        exec("INSERT INTO FILIAL (Filial, Empresa, Sigla, Cnpj, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, Fone) "
             "VALUES ('07', '01', 'CPS', '55.666.777/0001-88', 'RUA', 'DO PORTO', '700', 'CENTRO', 'CAMPINAS', 'SP', '13000-000', "
             "'(19) 1111-2222'), ('08', '01', 'RIB', '55.666.777/0002-69', 'AV', 'NORTE', '80', 'CENTRO', 'RIBEIRAO PRETO', 'SP', "
             "'14000-000', '(16) 1111-2222')");
        // The recipients' names run against the order of the CNPJ numbers: ALFA has the higher
        // number. A form that sorts by recipient name therefore shows ALFA before BETA, although
        // the tests usually enter BETA first.
        exec("INSERT INTO Cliente (Cnpj, RazaoSocial, Cidade, Uf) VALUES ('10.000.000/0001-01', 'REMETENTE UM', 'SAO PAULO', 'SP'), "
             "('11.000.000/0001-11', 'REMETENTE DOIS', 'SAO PAULO', 'SP'), "
             "('20.000.000/0001-02', 'BETA DESTINO', 'CAMPINAS', 'SP'), ('30.000.000/0001-03', 'ALFA DESTINO', 'JUNDIAI', 'SP')");
        // The trip expects arrival on 17/06/2026, while the manifests are given 18/06/2026, so a
        // page shows which of the two dates it used.
        c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, SegundaPlaca, Motorista, Proprietario, Emissao, "
                               "DataSaida, HoraSaida, DataPrevisaoChegada, HoraPrevisaoChegada, Lacre, Conferente, Arrumador, "
                               "Situacao) VALUES ('01', '00000001', 'VGM-1001', 'CAR-2002', '101.202.303-01', '404.505.606-02', "
                               ":E, :E, '08:00', :P, '18:30', 'L-77', 'CONF', 'ARRU', 'AGUARDANDO LIBERACAO')"),
                {pv("E", QDateTime(QDate(2026, 6, 15), QTime())), pv("P", QDateTime(QDate(2026, 6, 17), QTime()))});
        exec("INSERT INTO ViagemObservacao (Filial, NumeroDaViagem, Linha, Observacao) VALUES ('01', '00000001', '001', "
             "'PRIMEIRA OBSERVACAO'), ('01', '00000001', '002', 'SEGUNDA OBSERVACAO'), ('01', '00000001', '003', 'TERCEIRA')");
    }
    void TearDown() override
    {
        // the pages of a failed case, for reading
        if (HasFailure() && !documentos.isEmpty())
            for (const QString &l : todasAsPaginas())
                std::fprintf(stderr, "|%s\n", l.toLocal8Bit().constData());
        print::setTextSetupHook(anteriorSetup);
        print::setTextOutputHook(anteriorSaida);
        // No earlier value is kept for this hook; it is cleared, because only the preview test
        // sets it and the next test must start without it.
        print::setTextPreviewChoiceHook(nullptr);
        // The form is released while the session is still open, and the session is closed last.
        LiberaForm_ImpressaoViagem();
        fechaSessao();
    }

    void manifesto(const char *numero, const char *destino, const char *serie = "VIA")
    {
        // The manifest starts as awaiting print, the state that "0003" requires and later changes.
        c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, Situacao, "
                               "DataPrevisaoChegada) VALUES ('01', '00000001', :S, :M, :D, 'AGUARDANDO IMPRESSAO', :P)"),
                {pv("S", QLatin1String(serie)), pv("M", QLatin1String(numero)), pv("D", QLatin1String(destino)),
                 pv("P", QDateTime(QDate(2026, 6, 18), QTime()))});
    }
    // A bill on a manifest with its invoices; the bill's weight and goods are its invoices'.
    void conhecimento(const char *manifestoNo, const char *controle, const QString &numero, const char *destinatario, double frete,
                      const char *cifFob, const QList<Nota> &notas, double cubado = 0, double freteDoManifesto = 0,
                      const char *serie = "VIA")
    {
        // The bill's weight, value and volumes are summed from its invoices, so the database stays
        // consistent and the shares of the apportionment always refer to the full weight.
        double peso = 0, valor = 0;
        int volumes = 0;
        for (const Nota &n : notas) {
            peso += n.peso;
            valor += n.valor;
            volumes += n.volumes;
        }
        c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                               "SerieDoConhecimento, Conhecimento, Peso, PesoCubado, ValorDaNota, FreteTotal, Volumes, CifFob, "
                               "CnpjRemetente, CnpjDestinatario, Natureza, Especie, DataDeEmissao) VALUES ('01', :C, '01', '01', "
                               "'07', 'UNI', :N, :P, :K, :V, :F, :Q, :T, '10.000.000/0001-01', :D, 'DIVERSOS', 'CAIXAS', :E)"),
                {pv("C", QLatin1String(controle)), pv("N", numero), pn("P", peso), pn("K", cubado), pn("V", valor), pn("F", frete),
                 pv("Q", volumes), pv("T", QLatin1String(cifFob)), pv("D", QLatin1String(destinatario)),
                 pv("E", QDateTime(QDate(2026, 6, 14), QTime()))});
        // Invoices are tied to the bill by its control number, not by the printed bill number;
        // tests must therefore keep control numbers distinct.
        for (const Nota &n : notas)
            c->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                   "Servico, Peso, Volumes, ValorDaNota) VALUES ('01', :C, :R, :N, '1', '01', :P, :Q, :V)"),
                    {pv("C", QLatin1String(controle)), pv("R", QLatin1String(n.remetente)), pv("N", n.numero),
                     pn("P", n.peso), pv("Q", n.volumes), pn("V", n.valor)});
        c->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                               "Controle) VALUES ('01', '00000001', :S, :M, '01', :C)"),
                {pv("S", QLatin1String(serie)), pv("M", QLatin1String(manifestoNo)), pv("C", QLatin1String(controle))});
        // The per-manifest freight is a separate record and is written only when positive. It is
        // not part of FreteTotal: a bill with freight 100 and 12.5 here prints shares of 100 and a
        // unit freight of 12,50.
        if (freteDoManifesto > 0)
            c->exec(QStringLiteral("INSERT INTO ConhecimentoFrete (FilialLancamento, Controle, Filial, NumeroDaViagem, Serie, Manifesto, "
                                   "ValorDoFrete) VALUES ('01', :C, '01', '00000001', :S, :M, :F)"),
                    {pv("C", QLatin1String(controle)), pv("S", QLatin1String(serie)), pv("M", QLatin1String(manifestoNo)),
                     pn("F", freteDoManifesto)});
    }
    // The trip's contract with its entries (code, debit, credit) and observation lines.
    void contrato(const char *destino, const char *filialCF, const QList<std::tuple<const char *, double, double>> &lancamentos,
                  const QStringList &obs = {})
    {
        // Contract and control numbers are fixed, so a test that needs a second contract first
        // deletes the earlier one. A null filialCF is stored as SQL NULL, which stands for a
        // contract without a payable.
        c->exec(QStringLiteral("INSERT INTO ContratoDeFrete (Filial, Controle, Contrato, FilialDestino, Emissao, Placa, Situacao, "
                               "FilialViagem, NumeroDaViagem, FilialCF) VALUES ('01', '000000000005', '000000000042', :D, :E, "
                               "'VGM-1001', 'AGUARDANDO IMPRESSAO', '01', '00000001', :F)"),
                {pv("D", QLatin1String(destino)), pv("E", QDateTime(QDate(2026, 6, 15), QTime())),
                 pv("F", filialCF ? QVariant(QLatin1String(filialCF)) : QVariant())});
        // Entries are numbered "001", "002" and so on in the order of the list. The forms pick
        // them by code, so that order need not match the printed one.
        int seq = 1;
        for (const auto &[codigo, debito, credito] : lancamentos)
            c->exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito, "
                                   "Credito) VALUES ('01', '000000000005', :S, :C, :D, :K)"),
                    {pv("S", QStringLiteral("%1").arg(seq++, 3, 10, QLatin1Char('0'))), pv("C", QLatin1String(codigo)),
                     pn("D", debito), pn("K", credito)});
        int linha = 1;
        for (const QString &o : obs)
            c->exec(QStringLiteral("INSERT INTO ContratoDeFreteObservacao (Filial, Controle, Linha, Observacao) VALUES ('01', "
                                   "'000000000005', :L, :O)"),
                    {pv("L", QStringLiteral("%1").arg(linha++, 3, 10, QLatin1Char('0'))), pv("O", o)});
    }
    bool imprime(const char *codigo, const char *manifestoNo = "00000011", bool frete = true, const char *visualizar = "NAO")
    {
        // Emptied before each print, so documentos.last() can only be the document of this call
        // and an empty list proves that nothing was printed.
        documentos.clear();
        // A null manifestoNo sends "%" for both series and manifest, which selects all manifests
        // of the trip; otherwise the series is "VIA". The result is false when the print was
        // refused, cancelled or left at the preview.
        return ImprimeManifesto("01", "00000001", manifestoNo == nullptr ? QStringLiteral("%") : QStringLiteral("VIA"),
                                manifestoNo == nullptr ? QStringLiteral("%") : QLatin1String(manifestoNo), QLatin1String(visualizar),
                                QLatin1String(codigo), frete);
    }
    // Page index counts from 0, unlike the lines and columns of em. There must be a document and
    // the page must exist, hence the assertions on paginas() before the cells are read.
    QStringList grade(int pagina) const
    {
        const print::TextDocument &d = documentos.last();
        return print::textGrid(d.pages.at(pagina), d.settings);
    }
    int paginas() const { return documentos.isEmpty() ? 0 : int(documentos.last().pages.size()); }
    // The text in columns [de, ate] of a line (counted from 1) of a page.
    QString em(int pagina, int linha, int de, int ate) const
    {
        // Both columns are included, so 110 to 117 reads eight characters. The text is trimmed, so
        // these checks do not show alignment; the golden files do.
        return grade(pagina).value(linha - 1).mid(de - 1, ate - de + 1).trimmed();
    }
    QStringList todasAsPaginas() const
    {
        QStringList r;
        // The mark follows every page, the last included, so a lost or added page break changes
        // the golden comparison.
        for (int p = 0; p < paginas(); ++p)
            r << grade(p) << QStringLiteral("<FF>");
        return r;
    }
    QString situacao(const char *manifestoNo)
    {
        // Looks the manifest up by number alone, so tests give each manifest of the trip a
        // different number.
        return texto(QStringLiteral("SELECT Situacao FROM ViagemManifesto WHERE Manifesto='%1'").arg(QLatin1String(manifestoNo)));
    }

    bool aceitaSetup = true;
    print::TextSetupHook anteriorSetup;
    print::TextOutputHook anteriorSaida;
    QList<print::TextDocument> documentos;
};

// Invoices of one bill as "NF" + index, from the given sender.
QList<Nota> notasIguais(int quantas, double peso = 10, int base = 1000)
{
    // Numbers run upward from base, so 14 invoices from 1000 are "1000" to "1013". Each adds 10
    // kg, one volume and a value of 100 unless another weight is given.
    QList<Nota> r;
    for (int i = 0; i < quantas; ++i)
        r.append({QString::number(base + i), "10.000.000/0001-01", peso, 1, 100});
    return r;
}


constexpr auto Remetente = "10.000.000/0001-01";
// Recipients: Beta is BETA DESTINO in CAMPINAS and Alfa is ALFA DESTINO in JUNDIAI.
constexpr auto Beta = "20.000.000/0001-02";
constexpr auto Alfa = "30.000.000/0001-03";

// ---- "0004" and "0007" ----------------------------------------------------------------------

TEST_F(ViasDePreImpresso, Via0007ApportionsEachBillAndCountsPairsOnce)
{
    manifesto("00000011", "07");
    conhecimento("00000011", "000000000001", "000123", Beta, 100, "CIF",
                 {{"501", Remetente, 10, 1, 1000}, {"502", Remetente, 20, 2, 2000}, {"503", Remetente, 30, 3, 3000}}, 0, 12.5);
    // 1234 volumes make the volume mask show its thousands separator.
    conhecimento("00000011", "000000000002", "000124", Beta, 40, "FOB", {{"601", Remetente, 10, 1234, 500}}, 0, 7);
    ASSERT_TRUE(imprime("0007"));
    ASSERT_EQ(paginas(), 1);
    EXPECT_TRUE(test::matchesGolden(todasAsPaginas(), QStringLiteral("manifests/printouts/tests/golden/0007.txt")));
    // the shares, the unit freight on the bill's first line only, its number and column 1 once
    const QStringList partes{em(0, 19, 110, 117), em(0, 20, 110, 117), em(0, 21, 110, 117), em(0, 22, 110, 117)};
    EXPECT_EQ(partes, QStringList({"16,67", "33,33", "50,00", "40,00"}));
    EXPECT_EQ(em(0, 19, 120, 127), "12,50");
    EXPECT_EQ(em(0, 20, 120, 127), "");
    EXPECT_EQ(em(0, 19, 11, 18), "000123");
    EXPECT_EQ(em(0, 20, 1, 19), "");
    EXPECT_EQ(em(0, 22, 11, 18), "000124");
    EXPECT_EQ(em(0, 22, 78, 82), "1.234");   // "%5.0n" groups thousands
    // one sender-recipient pair for two bills, every invoice counted; the totals
    EXPECT_EQ(em(0, 24, 15, 29), "NF's: 4");
    EXPECT_EQ(em(0, 24, 30, 45), "Despachos: 1");
    EXPECT_EQ(em(0, 24, 110, 117), "140,00");
    // 12.50 + 7.00: each bill's unit freight enters the total once, not once per invoice.
    EXPECT_EQ(em(0, 24, 120, 127), "19,50");
    // This is the manifest's own forecast; the trip's is a day earlier.
    EXPECT_EQ(em(0, 7, 99, 132), "PREVISAO DE CHEGADA ..: 18/06/2026");
    // the signature lines at the foot, the driver's first name over the checker's caption
    EXPECT_TRUE(grade(0).value(62).startsWith(QString(26, u' ') + QStringLiteral("------"))) << grade(0).value(62).toStdString();
    EXPECT_EQ(em(0, 64, 27, 45), "MOTORISTA: JOAO");
}

TEST_F(ViasDePreImpresso, Via0007AtZembaHeadsBillsByDestinationAndSkipsTwelveDigitNumbers)
{
    // The trade name selects the variant at print time, so changing it after SetUp is enough.
    shell::Config().NomeFantasia = QStringLiteral("ZEMBA TRANSPORTES");
    manifesto("00000011", "07");
    // The number has twelve digits and is left out. The next one has ten and prints its last
    // eight: "9000000124" becomes "00000124".
    conhecimento("00000011", "000000000001", "000000000123", Beta, 100, "CIF", {{"501", Remetente, 10, 1, 1000}});
    conhecimento("00000011", "000000000002", "9000000124", Alfa, 40, "FOB", {{"601", Remetente, 10, 1, 500}});
    ASSERT_TRUE(imprime("0007"));
    EXPECT_EQ(em(0, 19, 1, 10), "SP-CAMPINA");   // 18 characters, overstruck from column 11 where a number goes
    // "SP-CAMPINAS" is eleven characters long, and its final S stays visible in column 11 because
    // this bill prints no number over it.
    EXPECT_EQ(em(0, 19, 11, 19), "S");
    EXPECT_EQ(em(0, 20, 1, 10), "SP-JUNDIAI");
    EXPECT_EQ(em(0, 20, 11, 19), "00000124");
    // without freight ("0004") the same installation keeps the branch and prints no number
    ASSERT_TRUE(imprime("0004"));
    EXPECT_EQ(em(0, 19, 1, 19), texto(QStringLiteral("SELECT Sigla FROM Filial WHERE Filial='01'")).prepend(QStringLiteral("01-")));
    EXPECT_EQ(em(0, 20, 11, 19), "");
}

TEST_F(ViasDePreImpresso, Via0004MovesTheClosingBlockToANewPageAfterLine46)
{
    manifesto("00000011", "07");
    conhecimento("00000011", "000000000001", "000123", Beta, 100, "CIF", notasIguais(14, 10, 1000));
    conhecimento("00000011", "000000000002", "000124", Alfa, 100, "FOB", notasIguais(14, 10, 2000));
    ASSERT_TRUE(imprime("0004"));
    ASSERT_EQ(paginas(), 2);
    EXPECT_TRUE(test::matchesGolden(todasAsPaginas(), QStringLiteral("manifests/printouts/tests/golden/0004.txt")));
    EXPECT_EQ(em(0, 46, 20, 30), "2013");         // the last invoice
    EXPECT_EQ(em(0, 19, 11, 18), "");             // "0004" prints no bill number
    EXPECT_EQ(em(0, 47, 1, 132), QString(132, u'-'));
    EXPECT_EQ(em(0, 48, 1, 6), "TOTAIS");
    // The total weight, 28 invoices of 10 kg, not the freight, which would be 200.
    EXPECT_EQ(em(0, 48, 112, 119), "280,00");
    EXPECT_EQ(em(1, 3, 130, 132), "002");
    EXPECT_EQ(em(1, 21, 16, 26), "[ ] FATURAS");
    EXPECT_EQ(em(1, 23, 16, 25), "[ ] OUTROS");
    EXPECT_EQ(em(1, 63, 16, 24), "D E V O L");
    EXPECT_EQ(em(1, 34, 1, 20), "LACRES L-77");
    EXPECT_EQ(em(1, 36, 1, 12), "OBSERVACAO:");
    EXPECT_EQ(em(1, 37, 1, 30), "PRIMEIRA OBSERVACAO");
    // the notice is bold
    bool negrito = false;
    for (const print::TextCell &cel : documentos.last().pages.at(1).cells)
        if (cel.line == 63 && cel.text.startsWith(QStringLiteral("D E V O L")))
            negrito = cel.style & print::Bold;
    EXPECT_TRUE(negrito);
}

// A bill continued over the page break keeps adding up: its shares make its freight, its unit
// freight counts once, and the new page still names it on its first line.
TEST_F(ViasDePreImpresso, ABillContinuedOnTheNextPageKeepsItsApportionment)
{
    manifesto("00000011", "07");
    // 100 invoices of a 1 000 kg bill: 1,00 each, the last 1,01
    conhecimento("00000011", "000000000001", "000123", Beta, 100.01, "CIF", notasIguais(100, 10, 1000), 0, 12.5);
    ASSERT_TRUE(imprime("0007"));
    ASSERT_EQ(paginas(), 3);
    EXPECT_EQ(em(0, 64, 20, 30), "1045");
    for (int p : {1, 2}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(em(p, 3, 130, 132), QStringLiteral("%1").arg(p + 1, 3, 10, QLatin1Char('0')));
        // the page's first line names the bill again, without its unit freight
        EXPECT_EQ(em(p, 19, 1, 10), em(0, 19, 1, 10));
        EXPECT_EQ(em(p, 19, 11, 18), "000123");
        EXPECT_EQ(em(p, 19, 120, 127), "");
        EXPECT_EQ(em(p, 20, 1, 18), "");
    }
    EXPECT_EQ(em(1, 19, 20, 30), "1046");
    EXPECT_EQ(em(2, 19, 20, 30), "1092");
    EXPECT_EQ(em(2, 26, 110, 117), "1,01");        // the last invoice takes the rest
    EXPECT_EQ(em(2, 28, 110, 117), "100,01");
    EXPECT_EQ(em(2, 28, 120, 127), "12,50");       // counted once
}

// The same pages as a PDF file, read back as text.
TEST_F(ViasDePreImpresso, TheInvoiceLineManifestAsPdf)
{
    manifesto("00000011", "07");
    conhecimento("00000011", "000000000001", "000123", Beta, 100, "CIF", notasIguais(3, 10, 1000));
    ASSERT_TRUE(imprime("0004"));
    // The directory and the PDF in it are removed when the test ends, which is why a copy has to
    // be made before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("via_0004.pdf"));
    ASSERT_TRUE(print::writeTextPdf(documentos.last(), pdf));
    const QString t = test::textoDoPdf(pdf);
    // The strings are taken from the heading, the closing block and the notice, so the export is
    // checked from top to bottom of the form.
    for (const char *esperado : {"MANIFESTO DE VIAGEM", "PREVISAO DE CHEGADA ..: 18/06/2026", "[ ] FATURAS", "Despachos: 1",
                                 "D E V O L V E R"})
        EXPECT_TRUE(t.contains(QLatin1String(esperado))) << esperado;
    // kept for a look when asked
    if (const QString guarda = qEnvironmentVariable("CV_GUARDA_PDF"); !guarda.isEmpty())
        QFile::copy(pdf, guarda);
}

TEST_F(ViasDePreImpresso, ACancelledSetUpPrintsNothing)
{
    manifesto("00000011", "07");
    conhecimento("00000011", "000000000001", "000123", Beta, 100, "CIF", {{"501", Remetente, 10, 1, 1000}});
    // Read by the set-up hook on each of the four prints below, so every form meets a cancelled
    // dialog.
    aceitaSetup = false;
    for (const char *codigo : {"0003", "0004", "0005", "0007"}) {
        EXPECT_FALSE(imprime(codigo)) << codigo;
        EXPECT_TRUE(documentos.isEmpty()) << codigo;
    }
    // Holds for "0003" in particular: it marks manifests as printed, but not after a cancelled
    // set-up.
    EXPECT_EQ(situacao("00000011"), "AGUARDANDO IMPRESSAO");
}

// ---- "0003" ---------------------------------------------------------------------------------

class Via0003 : public ViasDePreImpresso {
protected:
    void SetUp() override
    {
        // The base SetUp creates the trip and opens the connection that the inserts below need.
        ViasDePreImpresso::SetUp();
        manifesto("00000011", "07");
        manifesto("00000012", "08");
        // The cubed weight of 150 is above the real 100, so this bill is charged on 150. The next
        // bill has no cubed weight and is charged on its real 50.
        conhecimento("00000011", "000000000001", "000123", Beta, 80, "CIF", {{"501", Remetente, 100, 3, 1000}}, 150);
        conhecimento("00000011", "000000000002", "000124", Alfa, 20, "FOB", {{"502", Remetente, 50, 2, 500}});
        conhecimento("00000012", "000000000003", "000125", Beta, 30, "CIF", {{"503", Remetente, 60, 1, 2500}});
    }
    // The entries are not in the printed order and code "004" is absent. Credits of 1000, 50 and
    // 30 less debits of 100, 20 and 250 leave a balance of 710.
    void contratoPara(const char *destino, const char *filialCF = "01")
    {
        contrato(destino, filialCF,
                 {{"001", 0, 1000}, {"010", 0, 50}, {"002", 100, 0}, {"005", 0, 30}, {"011", 20, 0}, {"006", 250, 0}});
    }
    // Reads without a filter, which works because a test has one contract at a time.
    QString situacaoDoContrato() { return texto(QStringLiteral("SELECT Situacao FROM ContratoDeFrete")); }
    // Pages whose value column carries the contract's values.
    QList<int> paginasComValores() const
    {
        QList<int> r;
        for (int p = 0; p < paginas(); ++p)
            if (em(p, 54, 80, 89) != QLatin1String("**********"))
                r << p;
        return r;
    }
};

TEST_F(Via0003, TheContractsValuesGoWithItsBranchAndEverythingIsMarkedAfterPrinting)
{
    // The destination matches the second manifest, so the values belong on page index 1 even
    // though both manifests are printed.
    contratoPara("08");
    ASSERT_TRUE(imprime("0003", nullptr));
    ASSERT_EQ(paginas(), 2);
    EXPECT_TRUE(test::matchesGolden(todasAsPaginas(), QStringLiteral("manifests/printouts/tests/golden/0003.txt")));
    EXPECT_EQ(paginasComValores(), QList<int>{1});
    for (int l = 54; l <= 63; ++l)
        EXPECT_EQ(em(0, l, 80, 89), "**********") << l;
    const QStringList valores{em(1, 54, 80, 89), em(1, 55, 80, 89), em(1, 56, 80, 89), em(1, 57, 80, 89), em(1, 58, 80, 89),
                              em(1, 59, 80, 89), em(1, 60, 80, 89), em(1, 61, 80, 89), em(1, 63, 80, 89)};
    // "004" is missing: "0,00" where its value would end; "006" keeps its amount
    EXPECT_EQ(valores, QStringList({"1000,00", "50,00", "100,00", "30,00", "130,00", "20,00", "0,00", "250,00", "710,00"}));
    // 1000 + 500 + 2500, the goods of both manifests, shown only on the page that has the values.
    EXPECT_EQ(em(1, 46, 100, 136), "Valor total da mercadoria: 4.000,00");
    EXPECT_EQ(em(0, 46, 100, 136), "");
    // the taxed weight is the greater one, the freight per kilo over it
    EXPECT_EQ(em(0, 13, 100, 109), "150,00");   // rows by recipient: BETA second
    // Freight 80 + 20 over the charged weight 150 + 50, that is 100 / 200.
    EXPECT_EQ(em(0, 15, 2, 25), "Frete Kilo 0,50000");
    EXPECT_EQ(em(0, 15, 124, 130), "100,00");
    EXPECT_EQ(em(0, 16, 124, 137), "80,00    CIF");
    EXPECT_EQ(situacao("00000011"), "DOCUMENTO IMPRESSO");
    EXPECT_EQ(situacao("00000012"), "DOCUMENTO IMPRESSO");
    EXPECT_EQ(situacaoDoContrato(), "DOCUMENTO IMPRESSO");
    // a second print of the same trip is refused, nothing printed
    sink.clear();
    EXPECT_FALSE(imprime("0003", nullptr));
    EXPECT_TRUE(documentos.isEmpty());
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8(ManifestoJaImpresso));
}

TEST_F(Via0003, TheValuesConditionByManifestCount)
{
    struct Caso {
        const char *nome;
        const char *manifesto;   // null: all selected
        bool terceiro;           // a third manifest on the trip
        QList<int> comValores;
        const char *contrato;
    };
    // The contract goes to "09", where no manifest goes, so no page qualifies by destination. When
    // the whole trip is selected the values go on the last page and the contract is marked. When
    // one of three is selected they appear nowhere, and the contract keeps waiting.
    const Caso casos[] = {
        {"todos selecionados, contrato de outra filial", nullptr, false, {1}, "DOCUMENTO IMPRESSO"},
        {"um de tres selecionado", "00000011", true, {}, "AGUARDANDO IMPRESSAO"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // Both cases share one database, so the contract is removed, entries first, and created
        // again.
        exec("DELETE FROM ContratoDeFreteLancamento");
        exec("DELETE FROM ContratoDeFrete");
        // The first case leaves the manifests marked as printed, and "0003" refuses those; without
        // this reset the second case would print nothing.
        exec("UPDATE ViagemManifesto SET Situacao='AGUARDANDO IMPRESSAO'");
        contratoPara("09");
        if (k.terceiro) {
            manifesto("00000013", "07");
            conhecimento("00000013", "000000000004", "000126", Beta, 30, "CIF", {{"504", Remetente, 60, 1, 2500}});
        }
        ASSERT_TRUE(imprime("0003", k.manifesto));
        EXPECT_EQ(paginasComValores(), k.comValores);
        EXPECT_EQ(situacaoDoContrato(), QLatin1String(k.contrato));
        EXPECT_EQ(situacao("00000011"), "DOCUMENTO IMPRESSO");
    }
    // The third manifest exists only from the second case on and was not selected there, so it
    // must be untouched.
    EXPECT_EQ(situacao("00000013"), "AGUARDANDO IMPRESSAO");
}

TEST_F(Via0003, FortyBillsRunOntoASecondPageWithTheValuesOnce)
{
    // Leaves a single manifest on the trip; the link to its bill goes before the manifest itself.
    exec("DELETE FROM ViagemManifestoConhecimento WHERE Manifesto='00000012'");
    exec("DELETE FROM ViagemManifesto WHERE Manifesto='00000012'");
    // Adds 38 bills to the two from SetUp. The control numbers run from "000000000103" to
    // "000000000140", clear of those already used.
    for (int i = 3; i <= 40; ++i)
        conhecimento("00000011", QByteArray("0000000001") + QByteArray::number(i).rightJustified(2, '0'),
                     QStringLiteral("%1").arg(200 + i, 6, 10, QLatin1Char('0')), Beta, 10, "CIF",
                     {{QString::number(700 + i), Remetente, 10, 1, 100}});
    contratoPara("07");
    ASSERT_TRUE(imprime("0003"));
    ASSERT_EQ(paginas(), 2);
    EXPECT_FALSE(em(0, 43, 2, 22).isEmpty());
    EXPECT_TRUE(em(0, 44, 2, 135).isEmpty());
    EXPECT_FALSE(em(1, 19, 2, 22).isEmpty());
    EXPECT_EQ(em(1, 20, 2, 136), QString(135, u'-'));
    // The manifest matches the contract's destination on both of its pages, yet the values are
    // printed on the first only, so they cannot be read as two payments.
    EXPECT_EQ(paginasComValores(), QList<int>{0});
    for (int p : {0, 1}) {
        // Seal and contract number, unlike the values, are repeated on each page.
        EXPECT_EQ(em(p, 46, 2, 20), "LACRE: L-77") << p;
        EXPECT_EQ(em(p, 51, 80, 91), "000000000042") << p;
    }
}

TEST_F(Via0003, OnlyARealPrintMarks)
{
    contratoPara("07");
    // the preview closed without printing from it
    print::setTextPreviewChoiceHook([](const print::TextDocument &) { return false; });
    EXPECT_FALSE(imprime("0003", "00000011", true, "SIM"));
    // The output hook also receives the document of a preview, so a captured document alone does
    // not prove a real print; the return value and the states do.
    EXPECT_EQ(documentos.size(), 1);   // it was shown
    EXPECT_EQ(situacao("00000011"), "AGUARDANDO IMPRESSAO");
    EXPECT_EQ(situacaoDoContrato(), "AGUARDANDO IMPRESSAO");
    // printed from the preview
    print::setTextPreviewChoiceHook([](const print::TextDocument &) { return true; });
    // Accepted only because the closed preview left the manifest awaiting print.
    EXPECT_TRUE(imprime("0003", "00000011", true, "SIM"));
    EXPECT_EQ(situacao("00000011"), "DOCUMENTO IMPRESSO");
    EXPECT_EQ(situacao("00000012"), "AGUARDANDO IMPRESSAO");
    // One of two manifests was selected, but it goes to the contract's destination, and that is
    // enough to mark the contract.
    EXPECT_EQ(situacaoDoContrato(), "DOCUMENTO IMPRESSO");
}

TEST_F(Via0003, AContractWithoutPayableStaysAwaitingPrint)
{
    // The null branch leaves the contract without a payable. Its values are still printed and the
    // manifest is still marked; only the contract's state stays.
    contratoPara("07", nullptr);
    ASSERT_TRUE(imprime("0003"));
    EXPECT_EQ(em(0, 54, 80, 89), "1000,00");
    EXPECT_EQ(situacao("00000011"), "DOCUMENTO IMPRESSO");
    EXPECT_EQ(situacaoDoContrato(), "AGUARDANDO IMPRESSAO");
}

// ---- "0005" ---------------------------------------------------------------------------------

TEST_F(ViasDePreImpresso, Via0005ChargeAndContractBlockOnTheFirstManifest)
{
    manifesto("00000011", "07");
    manifesto("00000012", "08");
    // Goods of 6000 and, on the next bill, 4000 make the 10000 on which the charge is worked out.
    conhecimento("00000011", "000000000001", "000123", Beta, 80, "CIF", {{"501", Remetente, 100, 3, 6000}}, 150);
    conhecimento("00000011", "000000000002", "000124", Alfa, 20, "FOB", {{"502", Remetente, 50, 2, 4000}});
    conhecimento("00000012", "000000000003", "000125", Beta, 30, "CIF", {{"503", Remetente, 60, 1, 2500}});
    contrato("07", "01", {{"001", 0, 1000}, {"009", 40, 0}, {"002", 100, 0}, {"006", 11, 0}, {"052", 5, 0}},
             {QStringLiteral("PAGAR NA CHEGADA")});
    ASSERT_TRUE(imprime("0005"));
    ASSERT_EQ(paginas(), 1);
    // the form's date is the workstation's: today, kept out of the golden file
    QStringList paginasDoDia = todasAsPaginas();
    ASSERT_EQ(paginasDoDia[7].mid(58, 10), text::dateToStr(QDate::currentDate()));
    paginasDoDia[7].replace(58, 10, QStringLiteral("dd/mm/aaaa"));
    EXPECT_TRUE(test::matchesGolden(paginasDoDia, QStringLiteral("manifests/printouts/tests/golden/0005.txt")));
    EXPECT_EQ(em(0, 65, 30, 44), "17,68");   // 10 000,00 x 0,0017 x 1,04
    EXPECT_EQ(em(0, 85, 40, 66), "INSS       (-)      11,00");
    EXPECT_EQ(em(0, 86, 40, 66), "0,00");    // no "051": the amount 0 without its label
    EXPECT_EQ(em(0, 87, 40, 66), "SEGURADORA (-)       5,00");
    // 1000 less the debits 40, 100, 11 and 5.
    EXPECT_EQ(em(0, 88, 57, 66), "844,00");
    // The amount in words is that of the 1000 credit, not of the 844 balance.
    EXPECT_TRUE(em(0, 91, 2, 66).startsWith(QStringLiteral("UM MIL"))) << em(0, 91, 2, 66).toStdString();
    EXPECT_EQ(em(0, 82, 75, 100), "PAGAR NA CHEGADA");
    EXPECT_EQ(em(0, 80, 40, 63), "CONTRATO N. 000000000042");
    // the trip's second manifest of the series has no contract block
    ASSERT_TRUE(imprime("0005", "00000012"));
    for (int l = 72; l <= 92; ++l)
        EXPECT_EQ(em(0, l, 1, 141), "") << l;
    // 2500 x 0.0017 x 1.04: the charge covers this manifest's own goods, even though the contract
    // block is absent.
    EXPECT_EQ(em(0, 65, 30, 44), "4,42");
}

} // namespace
