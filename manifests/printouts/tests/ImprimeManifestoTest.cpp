// The manifest print routines against the in-process server on the demo database: the refusals
// and their messages, the layout and report registries, the contract report's manifest list,
// and the internal manifest read back from its laid-out pages and from the PDF.
#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "manifests/printouts/ManifestoInterno.h"
#include "manifests/tests/SessaoDasTelas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "appserver/db/Database.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TextoDoPdf.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::manifests::printouts;

namespace {

// The type is left to the QVariant. Weights and amounts go through pf, which states Float whatever
// the number looks like, so 100 and 0 bind the same way as 12.5.
data::Param pm(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }
data::Param pf(const char *n, double v) { return data::Param{QLatin1String(n), v, data::FieldType::Float}; }

// googletest builds a new object for each test, so the two page lists start empty. SetUp leaves
// one trip, 00000001, with no manifest and no bill; each test adds what it needs through the
// helpers below.
class ImpressaoDeManifesto : public manifests::test::SessaoDasTelas {
protected:
    void SetUp() override
    {
        // Comes first because the exec calls below need the server running.
        ligaServidor();
        // A reference to the shared configuration, not a copy. Some tests change NomeFantasia and
        // don't put it back, so the values have to be written again here for each test.
        shell::TConfig &cfg = shell::Config();
        cfg.Filial = QStringLiteral("01");
        cfg.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        cfg.RazaoSocial = QStringLiteral("TRANSPORTES DEMO LTDA");
        cfg.CnpjFilial = QStringLiteral("11.222.333/0001-44");
        cfg.Cidade = QStringLiteral("SAO PAULO");
        cfg.Uf = QStringLiteral("SP");
        // The setter returns the hook it replaces, kept for TearDown. The lambda captures this
        // fixture, so it must not stay installed once the test is over.
        anteriorPrevia = print::setPagePreviewHook([this](const print::PageDocument &d) { previas.append(d); });
        // Answering true reports the print as done; the tests that expect a printed manifest
        // depend on that answer.
        anteriorImpressao = print::setPagePrintHook([this](const print::PageDocument &d, const QString &) {
            impressos.append(d);
            return true;
        });

        // The tests insert bills under fixed Controle numbers such as 000000000001, which must not
        // meet bills already in the table.
        exec("DELETE FROM CONHECIMENTO");
        // The same two keys are used again by the vehicle and by the trip, as driver and as owner;
        // the driver's name is read back from the printed header.
        exec("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, TipoDeEndereco, Endereco, Numero, Cidade, Uf, Telefone) VALUES "
             "('101.202.303-01', 'JOAO MOTORISTA', 'RUA', 'DAS FLORES', '10', 'CAMPINAS', 'SP', '(19) 3333-4444'), "
             "('404.505.606-02', 'PEDRO DONO', 'AV', 'BRASIL', '20', 'SANTOS', 'SP', '(13) 2222-1111')");
        exec("INSERT INTO VeiculoMarca (Marca, Descricao) VALUES ('VLV', 'VOLVO')");
        exec("INSERT INTO Veiculo (Placa, Marca, Cor, Ano, Motorista, Proprietario) VALUES ('VGM-1001', 'VLV', 'BRANCA', '2020', "
             "'101.202.303-01', '404.505.606-02')");
        // Branch 07 is the destination of the usual manifest. Its number, initials and address are
        // what the header checks look for, so a change here must be made there too.
        exec("INSERT INTO FILIAL (Filial, Empresa, Sigla, Cnpj, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, Fone) "
             "VALUES ('07', '01', 'CPS', '55.666.777/0001-88', 'RUA', 'DO PORTO', '700', 'CENTRO', 'CAMPINAS', 'SP', '13000-000', "
             "'(19) 1111-2222')");
        // The recipients' names are chosen against the order of entry: bill 1 goes to BETA and
        // bill 2 to ALFA, so a print sorted by recipient shows bill 2 first.
        exec("INSERT INTO Cliente (Cnpj, RazaoSocial, Cidade, Uf) VALUES ('10.000.000/0001-01', 'REMETENTE UM', 'SAO PAULO', 'SP'), "
             "('20.000.000/0001-02', 'BETA DESTINO', 'CAMPINAS', 'SP'), ('30.000.000/0001-03', 'ALFA DESTINO', 'JUNDIAI', 'SP')");
        viagem("00000001");
        observacao("00000001", "001", "PRIMEIRA OBSERVACAO");
        observacao("00000001", "002", "SEGUNDA OBSERVACAO");
    }
    void TearDown() override
    {
        // The hooks go back before the fixture is destroyed, since the ones in place point to it.
        // The choice hook has no saved predecessor and is simply cleared.
        print::setPagePreviewHook(anteriorPrevia);
        print::setPagePrintHook(anteriorImpressao);
        print::setPagePreviewChoiceHook(nullptr);
        // The print form carries datasets, so it is released while the session is still open.
        LiberaForm_ImpressaoViagem();
        fechaSessao();
    }

    void viagem(const char *numero)
    {
        // The :E value fills both the issue and the departure date. Dates and hours sit in
        // separate columns, and the footer joins them: 15/06/2026 with 08:00, 17/06/2026 with
        // 18:30.
        c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, SegundaPlaca, Motorista, Proprietario, Emissao, "
                               "DataSaida, HoraSaida, DataPrevisaoChegada, HoraPrevisaoChegada, Lacre, Situacao) VALUES ('01', :N, "
                               "'VGM-1001', 'CAR-2002', '101.202.303-01', '404.505.606-02', :E, :E, '08:00', :P, '18:30', 'L-77', "
                               "'AGUARDANDO LIBERACAO')"),
                {pm("N", QLatin1String(numero)), pm("E", QDateTime(QDate(2026, 6, 15), QTime())),
                 pm("P", QDateTime(QDate(2026, 6, 17), QTime()))});
    }
    void observacao(const char *numero, const char *linha, const char *texto)
    {
        // Linha is the text key that orders the notes: "001" is expected in Observacao1 and "002"
        // in Observacao2.
        c->exec(QStringLiteral("INSERT INTO ViagemObservacao (Filial, NumeroDaViagem, Linha, Observacao) VALUES ('01', :N, :L, :O)"),
                {pm("N", QLatin1String(numero)), pm("L", QLatin1String(linha)), pm("O", QLatin1String(texto))});
    }
    void manifesto(const char *numero, const char *serie, const char *destino, const char *viagemNo = "00000001")
    {
        // The series matters as well as the number: "VIA" manifests are the ones printed here,
        // while "MDFe" ones feed the list given to the contract report.
        c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, Situacao) "
                               "VALUES ('01', :V, :S, :M, :D, 'AGUARDANDO IMPRESSAO')"),
                {pm("V", QLatin1String(viagemNo)), pm("S", QLatin1String(serie)), pm("M", QLatin1String(numero)),
                 pm("D", QLatin1String(destino))});
    }
    // A bill on a manifest: its weights, amounts and invoices.
    void conhecimento(const char *manifestoNo, const char *serie, const char *controle, const char *destinatario, double peso,
                      double cubado, double nota, double frete, int volumes, const char *cifFob, int notas = 1)
    {
        // The bill number is the last six characters of the Controle, so 000000000001 becomes
        // 000001. A cubado of 0 stands for a bill without cubed weight.
        c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                               "SerieDoConhecimento, Conhecimento, Peso, PesoCubado, ValorDaNota, FreteTotal, Volumes, CifFob, "
                               "CnpjRemetente, CnpjDestinatario, Natureza, Especie, DataDeEmissao) VALUES ('01', :C, '01', '01', "
                               "'07', 'UNI', :N, :P, :K, :V, :F, :Q, :T, '10.000.000/0001-01', :D, 'DIVERSOS', 'CAIXA', :E)"),
                {pm("C", QLatin1String(controle)), pm("N", QLatin1String(controle).right(6)), pf("P", peso), pf("K", cubado),
                 pf("V", nota), pf("F", frete), pm("Q", volumes), pm("T", QLatin1String(cifFob)), pm("D", QLatin1String(destinatario)),
                 pm("E", QDateTime(QDate(2026, 6, 14), QTime()))});
        // Invoice numbers are i * 100 plus the last two digits of the Controle: bill 1 with two
        // invoices gets 101 and 201, bill 2 gets 102. All share sender and series, so two
        // Controles ending in the same two digits would repeat numbers.
        for (int i = 1; i <= notas; ++i)
            c->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                   "Servico) VALUES ('01', :C, '10.000.000/0001-01', :N, '1', '01')"),
                    {pm("C", QLatin1String(controle)), pm("N", QStringLiteral("%1").arg(i * 100 + QLatin1String(controle).right(2).toInt()))});
        // The trip is fixed at 00000001, so bills can't be put on a manifest created with another
        // viagemNo.
        c->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                               "Controle) VALUES ('01', '00000001', :S, :M, '01', :C)"),
                {pm("S", QLatin1String(serie)), pm("M", QLatin1String(manifestoNo)), pm("C", QLatin1String(controle))});
    }
    // The usual trip: one manifest to branch 07 with two bills, one CIF and one FOB.
    void manifestoComDoisConhecimentos(const char *destino = "07")
    {
        // Expected sums elsewhere come from these two bills: volumes 3 + 2 = 5, weight 100 + 50 =
        // 150, invoice value 1000 + 500 = 1500, freight 80 + 20 = 100, invoices 2 + 1 = 3.
        // Changing a number here breaks those checks.
        manifesto("00000011", "VIA", destino);
        conhecimento("00000011", "VIA", "000000000001", "20.000.000/0001-02", 100, 150, 1000, 80, 3, "CIF", 2);
        conhecimento("00000011", "VIA", "000000000002", "30.000.000/0001-03", 50, 0, 500, 20, 2, "FOB");
    }
    QStringList mensagens() const { return sink.texts(); }
    static QString texto(const print::Page &p, const char *nome)
    {
        // A missing item gives a marker instead of empty text, so a check against "" passes only
        // when the item is on the page and blank.
        const print::PageItem *i = p.find(QLatin1String(nome));
        return i ? i->text : QStringLiteral("<ausente>");
    }

    // What was installed before SetUp, put back in TearDown.
    print::PagePreviewHook anteriorPrevia;
    print::PagePrintHook anteriorImpressao;
    // Whole documents are stored by value, so they can be read after the print routine has
    // returned and its form is gone.
    QList<print::PageDocument> previas, impressos;
};

// Runs both entry points over the same refusals: each must fail, say the same text and send no
// page to either hook.
TEST_F(ImpressaoDeManifesto, RecusasDizemPorQueENadaImprimem)
{
    manifesto("00000021", "VIA", "07");   // no bills
    manifestoComDoisConhecimentos();
    struct Caso {
        const char *viagem, *manifesto;
        QString mensagem;
    };
    // Three different gaps: trip 99 doesn't exist, manifest 77 isn't on trip 1, and manifest 21 is
    // on it but has no bills.
    const Caso casos[] = {
        {"00000099", "00000011", QString::fromUtf8("Manifesto não Encontrado para Impressão")},
        {"00000001", "00000077",
         QString::fromUtf8("Viagem sem Nenhum Manifesto para ser Impresso!!!\rVocê precisa Incluir pelo menos 1 Manifesto na "
                           "Viagem para Imprimi-la...")},
        {"00000001", "00000021",
         QString::fromUtf8("O manifesto VIA 00000021 não possui conhecimentos.\rVocê precisa Incluir pelo menos 1 Conhecimento "
                           "no Manifesto para Imprimi-lo\r\rA impressão será cancelada.")},
    };
    for (const Caso &k : casos) {
        // Without this the messages of the previous case would be counted in the comparison below.
        sink.clear();
        EXPECT_FALSE(ImprimeManifesto("01", QLatin1String(k.viagem), "VIA", QLatin1String(k.manifesto), "NAO", "9999", true));
        // One copy each of manifest and contract is asked for, so the refusal is seen to stop the
        // contract as well.
        const auto r = ImprimeManifestoNovo("01", QLatin1String(k.viagem), "VIA", QLatin1String(k.manifesto), false, "9999", "9999",
                                            true, 1, 1);
        EXPECT_FALSE(r.manifesto || r.contrato);
        // Two equal entries, one from each entry point; a second message from either would make
        // the list longer and fail.
        EXPECT_EQ(mensagens(), QStringList({k.mensagem, k.mensagem})) << k.manifesto;
    }
    EXPECT_TRUE(previas.isEmpty());
    EXPECT_TRUE(impressos.isEmpty());
    // the refusal of a manifest without bills is a warning
    EXPECT_EQ(sink.messages.last().icon, ui::MessageIcon::Warning);
}

// Under one trade name, asking for a single manifest takes in all the manifests of the trip; under
// another only the one asked for counts.
TEST_F(ImpressaoDeManifesto, FendralImprimeTodosOsManifestosDaViagem)
{
    manifestoComDoisConhecimentos();
    manifesto("00000021", "VIA", "07");   // the second, without bills
    shell::Config().NomeFantasia = QStringLiteral("FENDRAL");
    // Manifest 11 is asked for and could print, but 21 has no bills and the whole call is refused.
    // The empty contract code and zero contract copies keep the contract out.
    EXPECT_FALSE(ImprimeManifestoNovo("01", "00000001", "VIA", "00000011", false, "9999", "", true, 1, 0).manifesto);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.startsWith(QString::fromUtf8("O manifesto VIA 00000021 não possui conhecimentos.")));
    // Not even manifest 11 was sent, so the refusal comes before the first page is printed.
    EXPECT_TRUE(impressos.isEmpty());

    // elsewhere the first alone prints
    shell::Config().NomeFantasia = QStringLiteral("DEMONSTRACAO");
    // Drops the refusal just checked, so the list can show that this second call says nothing.
    // Manifest 21 still has no bills, but is no longer looked at.
    sink.clear();
    EXPECT_TRUE(ImprimeManifestoNovo("01", "00000001", "VIA", "00000011", false, "9999", "", true, 1, 0).manifesto);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(impressos.size(), 1);
}

TEST_F(ImpressaoDeManifesto, CodigosDoDespachoERegistro)
{
    manifestoComDoisConhecimentos();
    // an unregistered code: nothing printed, nothing said
    EXPECT_FALSE(ImprimeManifesto("01", "00000001", "VIA", "00000011", "NAO", "0006", true));
    EXPECT_FALSE(ImprimeManifestoNovo("01", "00000001", "VIA", "00000011", false, "0006", "0006", true, 1, 1).manifesto);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_TRUE(previas.isEmpty() && impressos.isEmpty());

    // a dot-matrix layout gets the loaded trip and what its code takes of the flags
    struct Chamada {
        // The values are copied during the call because the print form is released when the print
        // ends, as the last check of this test shows.
        QString codigo, viagem, contrato;
        bool visualizar, frete;
    };
    // The layouts below hold a reference to this list, so they must be taken out of the registry
    // before it goes out of scope.
    QList<Chamada> chamadas;
    for (const char *codigo : {"0002", "0003", "0004"}) {
        const QString cod = QLatin1String(codigo);
        // cod is captured by value because it lives only for one turn of the loop, while the
        // layout is called later.
        defineLayoutDeManifesto(cod, [&chamadas, cod](TForm_ImpressaoViagem &f, const ArgumentosDoManifesto &a) {
            chamadas.append({cod, f.ClientDataSet_ViaNovo->fieldByName("NumeroDaViagem")->asString(),
                             f.ClientDataSet_ContratoDeFrete->active() ? QStringLiteral("aberto") : QString(), a.visualizar, a.comValorDoFrete});
            return true;
        });
    }
    // "SIM" or "NAO" says whether to preview and the last argument is the caller's freight flag.
    // The three calls pass false, true and true, but the layouts receive true, true and false,
    // since 0002 and 0004 have their own rule.
    EXPECT_TRUE(ImprimeManifesto("01", "00000001", "VIA", "00000011", "SIM", "0002", false));
    EXPECT_TRUE(ImprimeManifesto("01", "00000001", "VIA", "00000011", "NAO", "0003", true));
    EXPECT_TRUE(ImprimeManifesto("01", "00000001", "VIA", "00000011", "SIM", "0004", true));
    // Setting an empty layout takes the code out again, before anything else can call a lambda
    // tied to this test.
    for (const char *codigo : {"0002", "0003", "0004"})
        defineLayoutDeManifesto(QLatin1String(codigo), {});
    // Stops the test here on a wrong count, since the lines below index the list.
    ASSERT_EQ(chamadas.size(), 3);
    EXPECT_EQ(chamadas[0].codigo, "0002");
    EXPECT_EQ(chamadas[0].viagem, "00000001");
    // The contract dataset is already open when the layout runs, even for a call that prints only
    // the manifest.
    EXPECT_EQ(chamadas[0].contrato, "aberto");
    EXPECT_TRUE(chamadas[0].visualizar);
    EXPECT_TRUE(chamadas[0].frete);    // always printed
    EXPECT_FALSE(chamadas[1].visualizar);
    EXPECT_TRUE(chamadas[1].frete);    // as the caller said
    EXPECT_FALSE(chamadas[2].frete);   // never printed
    EXPECT_FALSE(defineLayoutDeManifesto("0006", [](TForm_ImpressaoViagem &, const ArgumentosDoManifesto &) { return true; }));
    EXPECT_FALSE(Form_ImpressaoViagemExiste());   // released after a print
}

// With no manifest copies only the contract report runs; it must get the trip's MDFe manifests,
// and the contract that is in force.
TEST_F(ImpressaoDeManifesto, ContratoDaViagemRecebeAListaDosManifestosMDFe)
{
    manifestoComDoisConhecimentos();
    manifesto("00000031", "MDFe", "07");
    manifesto("00000032", "MDFe", "07");
    // Contract 5 comes first but is cancelled, and 7 and 9 are both waiting to be printed, so 7 is
    // the one to choose.
    exec("INSERT INTO ContratoDeFrete (Filial, Controle, Contrato, FilialViagem, NumeroDaViagem, Situacao) VALUES "
         "('01', '000000000005', '000000000050', '01', '00000001', 'CANCELADO'), "
         "('01', '000000000007', '000000000070', '01', '00000001', 'AGUARDANDO IMPRESSAO'), "
         "('01', '000000000009', '000000000090', '01', '00000001', 'AGUARDANDO IMPRESSAO')");
    ArgumentosDoContratoDaViagem recebido;
    QString contrato;
    int chamadas = 0;
    // The setter returns the report it replaces, kept so it can be put back. The lambda captures
    // locals by reference and mustn't outlive this test.
    const auto anterior = defineRelatorioDeContratoDaViagem("9999", [&](TForm_ImpressaoViagem &f, const ArgumentosDoContratoDaViagem &a) {
        ++chamadas;
        recebido = a;
        contrato = f.ClientDataSet_ContratoDeFrete->fieldByName("Contrato")->asString().trimmed();
        return true;
    });
    const auto r = ImprimeManifestoNovo("01", "00000001", "VIA", "00000011", true, "9999", "9999", true, 0, 2);
    // Put back before the checks, because a failing ASSERT leaves the function at once and would
    // leave the lambda registered.
    defineRelatorioDeContratoDaViagem("9999", anterior);
    // The two results are separate: a printed contract doesn't make the manifest count as printed.
    EXPECT_FALSE(r.manifesto);
    EXPECT_TRUE(r.contrato);
    EXPECT_TRUE(previas.isEmpty());   // no manifest report with no copies
    ASSERT_EQ(chamadas, 1);
    // Manifest 11 is missing because its series is VIA. Each number is followed by a slash, the
    // last one too.
    EXPECT_EQ(recebido.manifestos, "00000031/00000032/");
    EXPECT_EQ(recebido.copias, 2);
    EXPECT_TRUE(recebido.visualizar);
    EXPECT_EQ(recebido.numeroDaViagem, "00000001");
    EXPECT_EQ(contrato, "000000000070");   // the first in force, by Controle
}

TEST_F(ImpressaoDeManifesto, ManifestoInternoComFreteTotaisEColunas)
{
    manifestoComDoisConhecimentos();
    // Stands in for the user choosing to print in the preview, so one call fills both lists: one
    // document previewed and one printed.
    print::setPagePreviewChoiceHook([](const print::PageDocument &) { return true; });   // prints from the preview
    const auto r = ImprimeManifestoNovo("01", "00000001", "VIA", "00000011", true, "9999", "", true, 1, 0);
    EXPECT_TRUE(r.manifesto);
    ASSERT_EQ(previas.size(), 1);
    ASSERT_EQ(impressos.size(), 1);
    const print::PageDocument &d = previas[0];
    EXPECT_TRUE(d.setup.landscape);
    EXPECT_EQ(d.setup.title, "Manifesto Interno de Viagem 00000011");
    // Two bills fit on one page, so the header, rows and totals checked below are all on it.
    ASSERT_EQ(d.pages.size(), 1);
    const print::Page &p = d.pages[0];
    EXPECT_EQ(texto(p, "CnpjDestino"), "CNPJ - 55.666.777/0001-88");
    // The initials come from the branch row, followed by the company name set in the
    // configuration.
    EXPECT_EQ(texto(p, "Destino"), "Destino - CPS-TRANSPORTES DEMO LTDA");
    EXPECT_EQ(texto(p, "EnderecoDestino"), "RUA DO PORTO 700");
    EXPECT_EQ(texto(p, "BairroDestino"), "CENTRO-CAMPINAS/SP");
    EXPECT_EQ(texto(p, "Marca"), "VOLVO");
    EXPECT_EQ(texto(p, "NomeDoMotorista"), "JOAO MOTORISTA");
    // rows by recipient: ALFA (bill 2, no cubed weight) before BETA
    QStringList pesosM3, marcas;
    // These names repeat, once for each bill row, so the items are walked in page order instead of
    // looked up by name.
    for (const print::PageItem &i : p.items) {
        if (i.name == QLatin1String("PesoM3"))
            pesosM3 << i.text;
        if (i.name == QLatin1String("QtdeNf"))
            marcas << i.text;
    }
    // ALFA's bill has no cubed weight and shows its real weight, 50; BETA's shows its cubed 150.
    // Their sum is the 200,000 expected in TotalPesoM3.
    EXPECT_EQ(pesosM3, QStringList({"50,000", "150,000"}));
    // The bill with one invoice shows "-", the one with two shows "+".
    EXPECT_EQ(marcas, QStringList({"-", "+"}));
    EXPECT_EQ(texto(p, "Totais"), "TOTAIS -> 2 CTe(s) 3 NFe(e)");
    EXPECT_EQ(texto(p, "TotalVolumes"), "5");
    EXPECT_EQ(texto(p, "TotalPeso"), "150,000");
    EXPECT_EQ(texto(p, "TotalPesoM3"), "200,000");   // the real weight stands in for the missing cubed one
    // Amounts use a decimal comma and no thousands separator.
    EXPECT_EQ(texto(p, "TotalNota"), "1500,00");
    EXPECT_EQ(texto(p, "TotalFrete"), "100,00");
    // The freight total of 100 split by who pays: 80 from the CIF bill and 20 from the FOB one.
    EXPECT_EQ(texto(p, "TotalCif"), "80,00");
    EXPECT_EQ(texto(p, "TotalFob"), "20,00");
    EXPECT_EQ(texto(p, "Observacao1"), "PRIMEIRA OBSERVACAO");
    EXPECT_EQ(texto(p, "Observacao2"), "SEGUNDA OBSERVACAO");
    // The trip has two notes; the third line must still be on the page, but blank.
    EXPECT_EQ(texto(p, "Observacao3"), "");
    EXPECT_EQ(texto(p, "Saida"), QString::fromUtf8("Saída em 15/06/2026 as 08:00 - Previsão de chegada em 17/06/2026 as 18:30"));
    // printing from the preview gives the preview's totals
    const print::Page &q = impressos[0].pages[0];
    // The document is laid out for the preview and again for the printer. Sums carried over from
    // the first pass would show here, for instance as 10 volumes instead of 5.
    for (const char *nome : {"Totais", "TotalVolumes", "TotalPeso", "TotalPesoM3", "TotalNota", "TotalFrete", "TotalCif", "TotalFob"})
        EXPECT_EQ(texto(q, nome), texto(p, nome)) << nome;

    // the PDF reads the same
    QTemporaryDir dir;
    // The file lives in the temporary directory, which is deleted when dir goes out of scope, so
    // the text is read before that.
    const QString pdf = print::exportPdf(d, dir.filePath(QStringLiteral("manifesto.pdf")));
    const QString t = test::textoDoPdf(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("MANIFESTO INTERNO DE VIAGEM"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAIS -> 2 CTe(s) 3 NFe(e)")));
    EXPECT_TRUE(t.contains(QStringLiteral("Total Frete CIF")));
    EXPECT_TRUE(t.contains(QStringLiteral("1500,00")));
}

TEST_F(ImpressaoDeManifesto, SemFreteForaDeRotaEPreviaFechadaSemImprimir)
{
    // "FR" is a destination code with a text of its own in place of a branch, so the header has no
    // branch data to show.
    manifestoComDoisConhecimentos("FR");
    // The freight flag is false here, and no choice hook is set, so the preview ends without a
    // print and the result is false.
    const auto r = ImprimeManifestoNovo("01", "00000001", "VIA", "00000011", true, "9999", "", false, 1, 0);
    EXPECT_FALSE(r.manifesto);   // the preview closed without printing
    EXPECT_TRUE(impressos.isEmpty());
    ASSERT_EQ(previas.size(), 1);
    const print::Page &p = previas[0].pages[0];
    EXPECT_EQ(texto(p, "Destino"), "Destino - FORA DE ROTA");
    // The items stay on the page with empty text. The first four are blank for want of a branch,
    // the others because freight is not shown.
    for (const char *vazio : {"CnpjDestino", "EnderecoDestino", "BairroDestino", "CepDestino", "TituloFrete", "TotalFrete",
                              "RotuloCif", "TotalCif", "RotuloFob", "TotalFob"})
        EXPECT_EQ(texto(p, vazio), "") << vazio;
    for (const print::PageItem &i : p.items)
        if (i.name == QLatin1String("Frete"))
            EXPECT_EQ(i.text, "");
    // the other sums are kept
    EXPECT_EQ(texto(p, "TotalNota"), "1500,00");
    EXPECT_EQ(texto(p, "TotalPeso"), "150,000");
}

// The codes share one manifest and differ in columns: 9998 drops nature and kind, 9997 drops the
// cubed weight.
TEST_F(ImpressaoDeManifesto, FormasDasFirmas)
{
    manifestoComDoisConhecimentos();
    struct Caso {
        // A plain pointer; the comparison with "9999" below wraps it in a QByteArray so that
        // characters are compared, not addresses.
        const char *codigo;
        bool natureza, pesoM3;
    };
    for (const Caso &k : {Caso{"9999", true, true}, Caso{"9998", false, true}, Caso{"9997", true, false}}) {
        // Keeps previas[0] the document of the current code.
        previas.clear();
        ImprimeManifestoNovo("01", "00000001", "VIA", "00000011", true, QLatin1String(k.codigo), "", true, 1, 0);
        ASSERT_EQ(previas.size(), 1) << k.codigo;
        const print::Page &p = previas[0].pages[0];
        const QStringList t = p.texts();
        // Column titles have no name to look up, so they are searched among the page's texts;
        // fields and totals are found by item name.
        EXPECT_EQ(t.contains(QStringLiteral("Natureza")), k.natureza) << k.codigo;
        EXPECT_EQ(t.contains(QString::fromUtf8("Espécie")), k.natureza) << k.codigo;
        EXPECT_EQ(p.find(QStringLiteral("Especie")) != nullptr, k.natureza) << k.codigo;
        EXPECT_EQ(t.contains(QStringLiteral("Peso M3")), k.pesoM3) << k.codigo;
        EXPECT_EQ(p.find(QStringLiteral("TotalPesoM3")) != nullptr, k.pesoM3) << k.codigo;
        // the firms' forms have no destination tax number line
        EXPECT_EQ(p.find(QStringLiteral("CnpjDestino")) != nullptr, QByteArray(k.codigo) == "9999") << k.codigo;
        EXPECT_EQ(texto(p, "TotalPeso"), "150,000") << k.codigo;
    }
}

TEST_F(ImpressaoDeManifesto, BrivaldesImprimeAJornadaNasObservacoes)
{
    manifestoComDoisConhecimentos();
    // Written to the shared configuration; the next SetUp sets the usual name again.
    shell::Config().NomeFantasia = QStringLiteral("BRIVALDES");
    ImprimeManifestoNovo("01", "00000001", "VIA", "00000011", true, "9999", "", true, 1, 0);
    ImprimeManifestoNovo("01", "00000001", "VIA", "00000011", true, "9998", "", true, 1, 0);
    ASSERT_EQ(previas.size(), 2);
    EXPECT_TRUE(texto(previas[0].pages[0], "Observacao1").startsWith(QStringLiteral("CONFORME LEI 12.619")));
    EXPECT_EQ(texto(previas[0].pages[0], "Observacao3"), "PRIMEIRA OBSERVACAO");
    EXPECT_EQ(texto(previas[1].pages[0], "Observacao1"), "PRIMEIRA OBSERVACAO");   // the firms' forms print the trip's
}

TEST_F(ImpressaoDeManifesto, ManifestoInternoDoDespachoAntigoSoPrevia)
{
    // The older entry point treats this code as preview only: "NAO" asks for a print, yet the page
    // goes to the preview and the result is false.
    manifestoComDoisConhecimentos();
    EXPECT_FALSE(ImprimeManifesto("01", "00000001", "VIA", "00000011", "NAO", "9999", true));
    ASSERT_EQ(previas.size(), 1);   // previewed, even when asked to print
    EXPECT_TRUE(impressos.isEmpty());
    // The call passes true for freight, but the internal manifest is laid out without it here: the
    // item is present and blank.
    EXPECT_EQ(texto(previas[0].pages[0], "TotalFrete"), "");   // no freight flag
}

// Needs neither server nor session, so it runs outside the fixture.
TEST(LogoDoManifesto, AUltimaEntradaQueCombinaVence)
{
    // Spaces around the name don't prevent a match, and a name with no entry gives empty text, not
    // a default logo.
    EXPECT_EQ(logoDoManifestoInterno(QStringLiteral(" ZNQ ")), "ZNQ");
    EXPECT_EQ(logoDoManifestoInterno(QStringLiteral("DEMONSTRACAO")), "");
}

} // namespace
