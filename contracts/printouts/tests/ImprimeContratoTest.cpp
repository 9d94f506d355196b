// The freight-contract print routines against the in-process server on the demo database: the
// loading of the print data and its messages, the layout codes, and the page-report contract in
// its two forms read back from its laid-out page and from the PDF.
#include "appserver/db/Database.h"
#include "contracts/printouts/Cfv.h"
#include "contracts/printouts/ContratoPaginado.h"
#include "contracts/printouts/ImprimeContratoDeFrete.h"
#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TextoDoPdf.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::contracts::printouts;

namespace {

// Text parameters go through here with the field type left at its default; lancamento builds its
// amounts by hand because they must be marked Float.
data::Param pc(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Gives each test a fresh in-process server, a session logged into branch 01 and two contracts: a
// full one (control 000000000007) and a bare one of branch 07. Pages are caught by hooks instead
// of reaching a window or printer. The brokers, the session settings, the hooks and the print
// forms are process-wide, so whatever a test changes there must be set again by SetUp or undone by
// TearDown.
class ImpressaoDeContrato : public ::testing::Test {
protected:
    // The order matters: the server comes first, then the brokers that need its sockets, then the
    // settings and hooks, and last the rows, which need the open connection.
    void SetUp() override
    {
        f = std::make_unique<test::ServerFixture>();
        c = f->connection();
        shell::TdmConexao &m = shell::dmConexao();
        // The global brokers keep plain pointers to sockets owned by the fixture, so the print
        // routines can be called only while f is alive.
        m.ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        m.ConnectionBroker_OperacionalCadastro->setConnection(&f->socket(remote::identity::OperacionalCadastro));
        shell::TConfig &cfg = shell::Config();
        // Branch 01 is the session's branch. The loading test later tells it apart from the branch
        // of the contract being printed.
        cfg.Filial = QStringLiteral("01");
        cfg.Login = QStringLiteral("MASTER");
        cfg.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        cfg.RazaoSocial = QStringLiteral("TRANSPORTES DEMO LTDA");
        cfg.CnpjFilial = QStringLiteral("11.222.333/0001-44");
        cfg.Cidade = QStringLiteral("SAO PAULO");
        cfg.Uf = QStringLiteral("SP");
        // The earlier hooks are kept so that TearDown can put them back; both lambdas capture this
        // and must not outlive the test object.
        anteriorPrevia = print::setPagePreviewHook([this](const print::PageDocument &d) { previas.append(d); });
        // Returning true reports the job as printed, so callers take their success path without a
        // printer.
        anteriorImpressao = print::setPagePrintHook([this](const print::PageDocument &d, const QString &) {
            impressos.append(d);
            return true;
        });
        registraImpressaoDeContrato();

        // The demo database may already hold company 01, hence the guarded insert; a plain one
        // could fail on the duplicate.
        exec("INSERT INTO EMPRESA (Empresa, RazaoSocial) SELECT '01', 'TRANSPORTES DEMO LTDA' WHERE NOT EXISTS "
             "(SELECT 1 FROM EMPRESA WHERE Empresa='01')");
        // Branch 01 is expected to exist already and just receives its abbreviation. MTZ is what
        // the page tests look for as the issuing branch.
        exec("UPDATE FILIAL SET Sigla='MTZ' WHERE Filial='01'");
        // Two destinations on purpose: the trip's manifests go to 07 (CAMPINAS) and the contract
        // to 08 (RIBEIRAO PRETO), so the unloading city on a page shows which record it was taken
        // from.
        exec("INSERT INTO FILIAL (Filial, Empresa, Sigla, Cidade, Uf, Inscricao) VALUES ('07', '01', 'CPS', 'CAMPINAS', 'SP', "
             "'777.777'), ('08', '01', 'RIB', 'RIBEIRAO PRETO', 'SP', '888.888')");
        exec("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, Cidade, Uf, Cnh) VALUES ('101.202.303-01', 'JOAO MOTORISTA', "
             "'CAMPINAS', 'SP', 'CNH-123'), ('404.505.606-02', 'PEDRO DONO', 'SANTOS', 'SP', NULL)");
        exec("INSERT INTO VeiculoMarca (Marca, Descricao) VALUES ('VLV', 'VOLVO')");
        exec("INSERT INTO VeiculoTipo (Tipo, Descricao) VALUES ('CAV', 'CAVALO')");
        exec("INSERT INTO Veiculo (Placa, Marca, Tipo, Cor, Ano) VALUES ('VGM-1001', 'VLV', 'CAV', 'BRANCA', '2020'), "
             "('CAR-2002', 'VLV', 'CAV', 'CINZA', '2019')");
        // Trip and contract point at one another: the trip carries the contract's branch and
        // control, and the contract row below carries the trip number.
        exec("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Motorista, Proprietario, FilialContrato, ControleContrato, "
             "HoraSaida) VALUES ('01', '00000001', 'VGM-1001', '101.202.303-01', '404.505.606-02', '01', '000000000007', '08:00')");
        for (const char *m : {"00000011", "00000012"})
            c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) VALUES "
                                   "('01', '00000001', 'VIA', :M, '07')"),
                    {pc("M", QLatin1String(m))});
        // Control 7 and printed number 70 differ, so a routine that mixes up the key and the
        // number shows it in the title or finds no contract.
        contrato("01", "000000000007", "000000000070", "VGM-1001", "CAR-2002", "00000001");
        // A credit of 1000 and a debit of 22 leave the balance of 978,00 that the page tests
        // expect.
        lancamento("01", "000000000007", "001", "001", 0, 1000);
        lancamento("01", "000000000007", "002", "006", 22, 0);
        // Three lines for a page that shows two observations: the third one proves that the
        // surplus is left out.
        for (const char *o : {"001", "002", "003"})
            c->exec(QStringLiteral("INSERT INTO ContratoDeFreteObservacao (Filial, Controle, Linha, Observacao) VALUES ('01', "
                                   "'000000000007', :L, :O)"),
                    {pc("L", QLatin1String(o)), pc("O", QStringLiteral("OBSERVACAO %1").arg(QLatin1String(o)))});
        // a contract of branch 07 without trailer, trip, entries or observation lines
        contrato("07", "000000000003", "000000000030", "VGM-1001", nullptr, nullptr);
    }
    // Hooks go first because they refer to this object, then the shared forms, whose data sets
    // were filled through the server, and the server itself last.
    void TearDown() override
    {
        print::setPagePreviewHook(anteriorPrevia);
        print::setPagePrintHook(anteriorImpressao);
        // One test installs a choice hook; clearing it here keeps its answer from leaking into the
        // next test.
        print::setPagePreviewChoiceHook(nullptr);
        LiberaForm_Cfv();
        manifests::printouts::LiberaForm_ImpressaoViagem();
        // The database handle is let go before the fixture that supplied it is destroyed.
        c = {};
        f.reset();
    }
    void exec(const char *sql) { c->exec(QString::fromUtf8(sql)); }
    // Inserts a contract bound for branch 08 with a fixed driver, owner and status. A null segunda
    // or viagem is stored as SQL NULL, and the trip's branch is filled only together with the trip
    // number, so a contract has a whole trip key or none.
    void contrato(const char *filial, const char *controle, const char *numero, const char *placa, const char *segunda,
                  const char *viagem)
    {
        c->exec(QStringLiteral("INSERT INTO ContratoDeFrete (Filial, Controle, Contrato, FilialDestino, Emissao, Placa, SegundaPlaca, "
                               "Motorista, Proprietario, Situacao, FilialViagem, NumeroDaViagem) VALUES (:F, :C, :N, '08', :E, :P, "
                               ":S, '101.202.303-01', '404.505.606-02', 'AGUARDANDO IMPRESSAO', :FV, :V)"),
                {pc("F", QLatin1String(filial)), pc("C", QLatin1String(controle)), pc("N", QLatin1String(numero)),
                 pc("E", QDateTime(QDate(2026, 6, 15), QTime())), pc("P", QLatin1String(placa)),
                 pc("S", segunda ? QVariant(QLatin1String(segunda)) : QVariant()),
                 pc("FV", viagem ? QVariant(QLatin1String(filial)) : QVariant()),
                 pc("V", viagem ? QVariant(QLatin1String(viagem)) : QVariant())});
    }
    void lancamento(const char *filial, const char *controle, const char *seq, const char *codigo, double debito, double credito)
    {
        // The amounts are declared Float explicitly, so a debit of 0 is stored as the number zero
        // and not as NULL.
        c->exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito, "
                               "Credito) VALUES (:F, :C, :S, :K, :D, :R)"),
                {pc("F", QLatin1String(filial)), pc("C", QLatin1String(controle)), pc("S", QLatin1String(seq)),
                 pc("K", QLatin1String(codigo)), data::Param{QStringLiteral("D"), debito, data::FieldType::Float},
                 data::Param{QStringLiteral("R"), credito, data::FieldType::Float}});
    }
    // A missing item yields a marker instead of an empty string. Without it, the check that the
    // weight is empty would also pass if the item had vanished from the page.
    static QString texto(const print::Page &p, const char *nome)
    {
        const print::PageItem *i = p.find(QLatin1String(nome));
        return i ? i->text : QStringLiteral("<ausente>");
    }
    // Trimming removes any padding of the stored column, so tests can compare with the bare value.
    static QString campo(data::ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString().trimmed(); }

    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    // Messages pile up for the whole test, so a count taken at the end covers the earlier calls
    // too.
    ui::RecordingMessageSink sink;
    print::PagePreviewHook anteriorPrevia;
    print::PagePrintHook anteriorImpressao;
    // Previews and printed jobs are kept apart, which lets a test tell a page that was merely
    // shown from one that went on to the printer.
    QList<print::PageDocument> previas, impressos;
};

// Loads two contracts in a row into the same shared form. The full contract goes first, so rows
// that survive into the bare one can be noticed.
TEST_F(ImpressaoDeContrato, CarregaOContratoEMaisNadaDoAnterior)
{
    // a missing contract: the message, nothing printed
    EXPECT_FALSE(ImprimeContratoDeFreteNovo("01", "000000000099", "00000001", "9999", 1, true));
    // Comparing the whole list, and not just looking for the text, also proves that the failure is
    // reported once.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Contrato de Frete nao encontrado")});
    EXPECT_TRUE(previas.isEmpty() && impressos.isEmpty());

    TForm_Cfv &form = Form_Cfv();
    // Stops the test if loading fails, since the data sets read below would hold nothing to
    // compare.
    ASSERT_TRUE(CarregaContratoParaImpressao(form, "01", "000000000007"));
    EXPECT_EQ(form.ClientDataSet_Lancamento->recordCount(), 2);
    EXPECT_EQ(form.ClientDataSet_Observacao->recordCount(), 3);
    EXPECT_EQ(form.ClientDataSet_ViagemManifesto->recordCount(), 2);
    EXPECT_EQ(campo(form.ClientDataSet_SegundoVeiculo, "Placa"), "CAR-2002");
    EXPECT_EQ(campo(form.ClientDataSet_Viagem, "HoraSaida"), "08:00");
    EXPECT_EQ(campo(form.ClientDataSet_VeiculoMarca1, "Descricao"), "VOLVO");
    // RIB is branch 08, the destination in the contract row, not 07, where the manifests go.
    EXPECT_EQ(campo(form.ClientDataSet_FilialDestino, "Sigla"), "RIB");

    // the next contract, of another branch, without trailer or trip: nothing of the first remains
    ASSERT_TRUE(CarregaContratoParaImpressao(form, "07", "000000000003"));
    // The data sets must be open as well as empty: the layouts read their fields even when the
    // contract has no such part, and a closed data set would fail this check.
    for (data::ClientDataSet *vazio : {form.ClientDataSet_Lancamento, form.ClientDataSet_Observacao, form.ClientDataSet_ViagemManifesto,
                                       form.ClientDataSet_SegundoVeiculo, form.ClientDataSet_Viagem})
        EXPECT_TRUE(vazio->active() && vazio->isEmpty()) << vazio->objectName().toStdString();
    EXPECT_EQ(campo(form.ClientDataSet_FilialOrigem, "Sigla"), "CPS");
    // the session's branch, not the contract's
    EXPECT_EQ(campo(form.ClientDataSet_Filial, "Filial"), "01");
    // Still the one message of the missing contract: absent trailer, trip, entries or observations
    // are accepted without a word.
    EXPECT_EQ(sink.messages.size(), 1);
}

// A code without a layout makes the dispatcher return false with no message and no page. The
// second half swaps in a layout that records its arguments, to see what the dispatcher hands over.
TEST_F(ImpressaoDeContrato, CodigosDoDespacho)
{
    for (const char *codigo : {"0005", "", "1", "9999"})
        EXPECT_FALSE(ImprimeContratoDeFrete("01", "000000000007", QLatin1String(codigo), true, false)) << codigo;
    EXPECT_FALSE(ImprimeContratoDeFreteNovo("01", "000000000007", "00000001", "0010", 1, false));
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_TRUE(previas.isEmpty() && impressos.isEmpty());

    // Keeps copies of the values, because the form passed to the layout is shared and is loaded
    // again by the next call.
    struct Recebido {
        QString contrato;
        bool acento, segundaVia;
    };
    QList<Recebido> recebidos;
    // "0010" has its layout from start-up; a stand-in takes its place for the call
    const LayoutDeContrato doInicio = defineLayoutDeContrato("0010", [&recebidos](TForm_Cfv &f, bool acento, bool segunda) {
        recebidos.append({f.ClientDataSet_Contrato->fieldByName("Contrato")->asString().trimmed(), acento, segunda});
        return true;
    });
    EXPECT_TRUE(bool(doInicio));
    // Nothing was set for 0005, hence the empty result. The call further down shows that the code
    // is still refused after this attempt to define it.
    EXPECT_FALSE(defineLayoutDeContrato("0005", [](TForm_Cfv &, bool, bool) { return true; }));
    EXPECT_TRUE(ImprimeContratoDeFrete("01", "000000000007", "0010", true, false));
    EXPECT_TRUE(ImprimeContratoDeFrete("01", "000000000007", "0010", false, true));
    EXPECT_FALSE(ImprimeContratoDeFrete("01", "000000000007", "0005", false, true));
    defineLayoutDeContrato("0010", doInicio);
    ASSERT_EQ(recebidos.size(), 2);
    EXPECT_EQ(recebidos[0].contrato, "000000000070");
    // The calls passed (true, false) and then (false, true), so swapped accent and second-copy
    // flags would fail in both entries.
    EXPECT_TRUE(recebidos[0].acento);
    EXPECT_FALSE(recebidos[0].segundaVia);
    EXPECT_FALSE(recebidos[1].acento);
    EXPECT_TRUE(recebidos[1].segundaVia);
}

// Prints the contract on its own, with everything on the page taken from the contract's records.
// The companion test further down reaches the same page through the manifests and gets a different
// manifest list, weight and city.
TEST_F(ImpressaoDeContrato, ContratoPaginadoDosDadosDoContrato)
{
    // Answers yes when the preview asks whether to print. That is why one call leaves one preview
    // and one printed job.
    print::setPagePreviewChoiceHook([](const print::PageDocument &) { return true; });
    // The trip number comes with blanks around it and must still find the trip and print as
    // 00000001.
    EXPECT_TRUE(ImprimeContratoDeFreteNovo("01", "000000000007", " 00000001 ", "9999", 1, true));
    ASSERT_EQ(previas.size(), 1);
    EXPECT_EQ(impressos.size(), 1);
    const print::PageDocument &d = previas[0];
    // The title carries the printed number ending in 70, not the control ending in 7 used to load
    // the contract.
    EXPECT_EQ(d.setup.title, "Contrato de Frete 000000000070");
    ASSERT_EQ(d.pages.size(), 1);
    const print::Page &p = d.pages[0];
    // One line for each entry, credit and debit alike, with a decimal comma and no thousands
    // separator.
    EXPECT_EQ(texto(p, "Valores").split(u'\n'), QStringList({"001-FRETE - R$ 1000,00", "006-INSS - R$ 22,00"}));
    EXPECT_EQ(texto(p, "Saldo"), "Saldo R$ 978,00");
    EXPECT_EQ(texto(p, "Observacao1"), "OBSERVACAO 001");
    EXPECT_EQ(texto(p, "Observacao2"), "OBSERVACAO 002");
    EXPECT_FALSE(p.texts().contains(QStringLiteral("OBSERVACAO 003")));
    // In this form the manifest numbers are separated by blanks; the form printed after the
    // manifests uses slashes.
    EXPECT_EQ(texto(p, "Manifestos"), QString::fromUtf8("Manifestos nº 00000011 00000012"));
    EXPECT_EQ(texto(p, "Viagem"), "00000001");
    EXPECT_EQ(texto(p, "Peso"), "");   // the contract data has no weight
    EXPECT_EQ(texto(p, "FilialEmitente"), "MTZ");
    EXPECT_EQ(texto(p, "CidadeDescarga"), "RIBEIRAO PRETO");
    EXPECT_EQ(texto(p, "Proprietario"), "PEDRO DONO");
    EXPECT_EQ(texto(p, "Motorista"), "JOAO MOTORISTA");
    EXPECT_EQ(texto(p, "SegundaPlaca"), "CAR-2002");
    EXPECT_EQ(texto(p, "Empresa"), "TRANSPORTES DEMO LTDA");
    EXPECT_TRUE(texto(p, "Clausulas").startsWith(QString::fromUtf8("CLÁUSULA PRIMEIRA - DO OBJETO.")));

    // The PDF lives in a temporary directory that is removed at the end of the test, so its text
    // is read while dir is in scope.
    QTemporaryDir dir;
    const QString t = test::textoDoPdf(print::exportPdf(d, dir.filePath(QStringLiteral("contrato.pdf"))));
    EXPECT_TRUE(t.contains(QString::fromUtf8("INSTRUMENTO DE SUBCONTRATAÇÃO DE TRANSPORTE RODOVIÁRIO DE CARGA"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Saldo R$ 978,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("001-FRETE - R$ 1000,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("CONDIÇÕES GERIAS DESTE CONTRATO")));
}

// The company name on the contract changes only when three things meet: the installation, a branch
// with a name of its own and the contract flag. Each further row of the table breaks one of them
// and falls back to RazaoSocial.
TEST_F(ImpressaoDeContrato, EmpresaDoContratoPorInstalacaoEFilial)
{
    // A copy, so the table can change installation and branch without touching the session that
    // the page part below relies on.
    shell::TConfig cfg = shell::Config();
    struct Caso {
        const char *instalacao, *filial;
        bool doContrato;
        const char *esperado;
    };
    const Caso casos[] = {{"VRK TRANSPORTES", "05", true, "Empresa Emitente"},
                          {"VRK TRANSPORTES", "05", false, "TRANSPORTES DEMO LTDA"},
                          {"VRK TRANSPORTES", "02", true, "TRANSPORTES DEMO LTDA"},   // no legal name set for it
                          {"DEMONSTRACAO", "05", true, "TRANSPORTES DEMO LTDA"}};
    for (const Caso &k : casos) {
        cfg.NomeFantasia = QLatin1String(k.instalacao);
        cfg.Filial = QLatin1String(k.filial);
        EXPECT_EQ(empresaDoContrato(cfg, k.doContrato), QLatin1String(k.esperado)) << k.instalacao << k.filial;
    }
    // on the page, with "Empresa" in the signature box
    shell::Config().NomeFantasia = QStringLiteral("VRK TRANSPORTES");
    // Printing reads the process-wide settings, so the pair from the first row is set there. The
    // contract itself still belongs to branch 01: the session's branch decides the name.
    shell::Config().Filial = QStringLiteral("05");
    ImprimeContratoDeFreteNovo("01", "000000000007", "00000001", "9999", 1, true);
    ASSERT_EQ(previas.size(), 1);
    EXPECT_EQ(texto(previas[0].pages[0], "Empresa"), "Empresa Emitente");
    EXPECT_EQ(texto(previas[0].pages[0], "AssinaturaEmpresa"), "Empresa");
}

// Prints manifest and contract in a single call. The contract page then takes its manifests,
// weight and city from the trip's manifest data instead of the contract record.
TEST_F(ImpressaoDeContrato, ContratoDepoisDosManifestosDaViagem)
{
    exec("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, Conhecimento, "
         "Peso) VALUES ('01', '000000000001', '01', '01', '07', 'UNI', '000001', 12.5)");
    // The same freight document hangs on both manifests, yet the page is expected to show 12,500
    // and not 25,000.
    exec("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle) VALUES "
         "('01', '00000001', 'VIA', '00000011', '01', '000000000001'), ('01', '00000001', 'VIA', '00000012', '01', "
         "'000000000001')");
    // Manifests of a second series on the same trip. The contract must list these two and leave
    // out 00000011 and 00000012 of series VIA.
    for (const char *m : {"00000031", "00000032"})
        c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) VALUES "
                               "('01', '00000001', 'MDFe', :M, '07')"),
                {pc("M", QLatin1String(m))});
    exec("UPDATE ContratoDeFrete SET FilialViagem='01', NumeroDaViagem='00000001' WHERE Controle='000000000007'");
    // The last two arguments are the copies: one of the manifest and two of the contract, as the
    // checks on both jobs confirm.
    const auto r = manifests::printouts::ImprimeManifestoNovo("01", "00000001", "VIA", "00000011", false, "9999", "9999", true, 1, 2);
    EXPECT_TRUE(r.manifesto);
    EXPECT_TRUE(r.contrato);
    // The jobs come in a fixed order, manifest and then contract, and the indexes below depend on
    // it.
    ASSERT_EQ(impressos.size(), 2);
    const print::PageDocument &d = impressos[1];
    EXPECT_EQ(d.setup.title, "Contrato de Frete 000000000070");
    EXPECT_EQ(d.setup.copies, 2);   // the contract twice
    EXPECT_EQ(impressos[0].setup.copies, 1);
    const print::Page &p = d.pages[0];
    // Each number is followed by a slash, the last one included.
    EXPECT_EQ(texto(p, "Manifestos"), QString::fromUtf8("Manifestos nº 00000031/00000032/"));
    EXPECT_EQ(texto(p, "Peso"), "12,500");
    EXPECT_EQ(texto(p, "FilialEmitente"), "MTZ");
    // CAMPINAS is branch 07, the manifests' destination; printed on its own, the same contract
    // shows RIBEIRAO PRETO.
    EXPECT_EQ(texto(p, "CidadeDescarga"), "CAMPINAS");
    EXPECT_EQ(texto(p, "Saldo"), "Saldo R$ 978,00");
    EXPECT_EQ(texto(p, "Observacao2"), "OBSERVACAO 002");
}

} // namespace
