// The pickup order's text layouts printed through the dispatcher against the in-process pickup
// server: golden pages of 0001, 1000 and 0005, the installation rules and data edge cases, and
// every code over one full order and over an order with empty fields.
#include "pickups/Col.h"
#include "pickups/ImprimeOrdemDeColeta.h"
#include "pickups/Instalacao.h"
#include "pickups/LayoutsDeColeta.h"

#include "appserver/db/Database.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/SemSetoresDaDemo.h"
#include "tests/support/ServerFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

using namespace cv;
using namespace cv::pickups;
using print::PrinterModel;
using print::TextDocument;

namespace {

// Key of the full order that ordemCompleta() stores; the cases change that order and then print
// it.
const char *const Controle = "000000000077";

class MensagensDaColeta : public ui::MessageSink {
public:
    ui::MessageResult show(const ui::Message &m) override
    {
        texts << m.text;
        return ui::MessageResult::Ok;
    }
    QStringList texts;
};

// Prints through the real layouts and dispatcher but catches each document before it reaches a
// printer. SetUp stores one full order, a test alters rows or configuration, and imprime() returns
// what was sent.
class LayoutsDeColetaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // the forms print the pickup's sector from a register of the test's own
        test::semSetoresDaDemo(*f.connection());
        ui::setMessageSink(&mensagens);
        DefineBrokerDaImpressaoDeColeta(&f.broker(remote::identity::Coleta));
        // The whole configuration is copied, since SetUp and the cases overwrite several of its
        // fields and it is shared by the process.
        configAntes = shell::Config();
        segundaFirmaAntes = razaoSocialDaSegundaFirma();
        shell::TConfig &c = shell::Config();
        // This name is not one of the installations the cases switch to, so a case that leaves it
        // alone gets the form's general rules.
        c.NomeFantasia = "DEMONSTRACAO";
        c.Filial = "01";
        c.RazaoSocial = "TRANSPORTES DEMONSTRACAO LTDA";
        c.TipoDeEndereco = "RUA ";
        c.Endereco = "DAS OFICINAS";
        c.Numero = "100";
        c.Bairro = "CENTRO";
        c.Cidade = "SAO PAULO";
        c.Uf = "SP";
        c.Cep = "01001-000";
        c.CnpjEmpresa = "11.222.333/0001-81";
        c.CnpjFilial = "11.222.333/0001-81";
        c.Inscricao = "110.042.490.114";
        c.Fone = "(11)3333-4444";
        c.EMail = "matriz@demonstracao.com.br";
        c.Site = "www.demonstracao.com.br";
        // A fixed time keeps pages that print it the same on each run, which the golden files
        // need.
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(14, 5, 9)));
        // True tells the print code that the document went out.
        saidaAntes = print::setTextOutputHook([this](const TextDocument &d) {
            saidas << d;
            return true;
        });
        // Print messages join the same list as the shell's, so one check for an empty list covers
        // both ways of reporting.
        mensagemAntes = print::setPrintMessageHook([this](const QString &m) { mensagens.texts << m; });
        ordemCompleta();
    }

    void TearDown() override
    {
        print::setTextOutputHook(saidaAntes);
        print::setPrintMessageHook(mensagemAntes);
        LiberaForm_Col();
        DefineBrokerDaImpressaoDeColeta(nullptr);
        shell::Config() = configAntes;
        defineRazaoSocialDaSegundaFirma(segundaFirmaAntes);
        ui::setMessageSink(nullptr);
    }

public:
    // Public, because the functions that prepare a case are lambdas outside the class and call it
    // through a reference to the fixture.
    void exec(const QString &sql, const data::Params &p = {}) { f.connection()->exec(sql, p); }

    // State and state registration are the same for each client; the rest differs so that a
    // printed line shows whose data it came from.
    void cliente(const char *cnpj, const char *nome, const char *tipo, const char *rua, const char *numero, const char *bairro,
                 const char *cidade, const char *cep)
    {
        exec("Insert Into CLIENTE (Cnpj, Inscricao, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep) "
             "Values (:C, '244.000.111.222', :N, :T, :R, :Nu, :B, :Ci, 'SP', :Cep)",
             {{"C", cnpj}, {"N", nome}, {"T", tipo}, {"R", rua}, {"Nu", numero}, {"B", bairro}, {"Ci", cidade}, {"Cep", cep}});
    }

    // Replaces the order's observations. Line numbers start at 1 and are padded to three digits,
    // "001" to "040" for forty lines, so that sorting them as text keeps their order.
    void observacoes(const QStringList &linhas)
    {
        exec("Delete From ColetaObservacao where Controle=:C", {{"C", Controle}});
        for (int i = 0; i < linhas.size(); ++i)
            exec("Insert Into ColetaObservacao (FilialLancamento, Controle, Linha, Observacao) Values ('01', :C, :L, :O)",
                 {{"C", Controle}, {"L", QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'))}, {"O", linhas[i]}});
    }

    // The same kind of data differs from place to place: the sender is registered at RUA DAS
    // FLORES 10 but collects at AVENIDA BRASIL 500, and the typed city is RIO DE JANEIRO while the
    // consignee's is SANTOS. A wrong source therefore shows up as wrong text. Golden pages and
    // cases rely on these values.
    void ordemCompleta()
    {
        cliente("11.111.111/0001-11", "REMETENTE INDUSTRIA LTDA", "RUA", "DAS FLORES", "10", "CENTRO", "CAMPINAS", "13000-000");
        cliente("22.222.222/0001-22", "DESTINO COMERCIO DE ALIMENTOS SA", "AVENIDA", "DO PORTO", "77", "CAIS", "SANTOS", "11010-000");
        // The complement is longer than its room on form 0001, where the REF line ends after
        // GASOLINA and "DA ESQUINA" must not appear.
        exec("Insert Into ClienteColeta (Cnpj, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, ColetaComplemento) Values "
             "('11.111.111/0001-11', 'AVENIDA', 'BRASIL', '500', 'JARDIM', 'CAMPINAS', 'SP', '13010-000', "
             "'PORTARIA 2 AO LADO DO POSTO DE GASOLINA DA ESQUINA')");
        exec("Insert Into ClienteColeta (Cnpj, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, ColetaComplemento) Values "
             "('22.222.222/0001-22', 'RUA', 'DO CAIS', '7', 'DOCAS', 'SANTOS', 'SP', '11015-000', 'ARMAZEM 3')");
        exec("Insert Into CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) Values "
             "('22.222.222/0001-22', 'TELEFONE DE COLETA', '(13)3333-1111', 'JOAO')");
        // The senders' and consignees' phones have different area codes, (19) and (13), so a
        // swapped contact would be seen.
        exec("Insert Into CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) Values "
             "('11.111.111/0001-11', 'TELEFONE DE COLETA', '(19)3232-4545', 'MARIA')");
        // Some values are longer than a form's field on purpose, such as the district and the
        // phone with its extension. The printed time 10:15:30 differs from the fixture's clock,
        // 14:05:09, so the two can be told apart.
        exec("Insert Into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, PedidoDataHora, DataParaColeta, "
             "RetirarDas, Almoco, RetirarAte, CadastroDestinatario, CnpjRemetente, CnpjDestinatario, Cidade, Uf, Usuario, Pessoa, CifFob, "
             "NotaFiscal, Natureza, Especie, Volumes, Peso, PesoCubado, TipoDeEnderecoRemetente, EnderecoRemetente, NumeroRemetente, "
             "BairroRemetente, CidadeRemetente, UfRemetente, CepRemetente, TelefoneRemetente, ChaveDoSetor, Placa, SegundaPlaca, "
             "Motorista, RG, CNH, TipoDeVeiculo, SituacaoImpressao, DataHoraImpressao) Values ('01', :C, '01', '01', '00000077', :P, "
             ":PH, :DC, '08:00', '12:00 AS 13:00', '17:30', :Cad, '11.111.111/0001-11', '22.222.222/0001-22', 'RIO DE JANEIRO', 'RJ', "
             "'ANA', 'MARIA', 'CIF', '12345678/12345679', 'ALIMENTOS', 'CAIXAS DE PAPELAO', 12, 345.5, 1.234, 'AVENIDA', 'BRASIL', "
             "'500', 'JARDIM PAULISTA DE CAMPINAS', 'CAMPINAS', 'SP', '13010-000', '(19)3232-4545 RAMAL 12', 'S000000001', 'ABC1D23', "
             "'XYZ9K87', 'JOSE DA SILVA', '12.345.678-9', '01234567890', 'TRUCK', 'IMPRESSAO EFETUADA', :I)",
             {{"C", Controle}, {"P", QDateTime(QDate(2026, 12, 17), QTime(0, 0))}, {"PH", QDateTime(QDate(2026, 12, 17), QTime(9, 30))},
              {"DC", QDateTime(QDate(2026, 12, 18), QTime(0, 0))}, {"Cad", QString::fromUtf8("DESTINATÁRIO INFORMADO")},
              {"I", QDateTime(QDate(2026, 12, 17), QTime(10, 15, 30))}});
        // The first and third texts pass the 63 characters that form 0001 gives a line, the second
        // is short, and there are more texts than the two lines that form has.
        observacoes({"PRIMEIRA OBSERVACAO QUE PASSA DE QUARENTA E CINCO CARACTERES E CONTINUA NA SEGUNDA LINHA ATE O FIM",
                     "SEGUNDA CURTA", "TERCEIRA OBSERVACAO TAMBEM LONGA PARA MOSTRAR O CORTE EM SESSENTA E TRES CARACTERES DA LINHA",
                     "QUARTA"});
        // Nine rows, one more than form 0001 has room for. The height grows by 0.1 with each row,
        // so row 7 prints "0,700" and can be told from its neighbours.
        for (int i = 1; i <= 9; ++i)
            exec("Insert Into ColetaCubagem (FilialLancamento, Controle, Ordem, NotaFiscal, Altura, Largura, Comprimento, Quantidade, "
                 "MetragemCubica) Values ('01', :C, :O, '12345678', :A, 0.4, 1.25, :Q, 0.1)",
                 {{"C", Controle}, {"O", QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))}, {"A", 0.1 * i}, {"Q", i}});
        // Form 0007 reaches this sector through the key stored in the order, form 0001 through the
        // CEP range below.
        exec("Insert Into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDoSetor, Bairro, Filial) Values "
             "('S000000001', 'BAI', '000101', 'JARDIM DAS PALMEIRAS', '01')");
        // The range has no hyphen while the pickup address has "13010-000", so the lookup has to
        // match 13010000 inside 13010000 to 13010999.
        exec("Insert Into SETORCEP (CepInicial, CepFinal, ChaveDoSetor) Values ('13010000', '13010999', 'S000000001')");
        exec("Insert Into LOGRADOURO (SiglaDaUf, NomeOficialDaLocalidade, TipoOficialDoLogradouro, NomeOficialDoLogradouro, "
             "CepDoLogradouro) Values ('SP', 'CAMPINAS', 'AVENIDA', 'BRASIL', '13010000')");
        exec("Insert Into Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) Values ('G1', '01', 'G01', 'ZONA NORTE DE CAMPINAS')");
        // The link holds "G01", which is the group's OrdemDoGrupo and not its ChaveDoGrupo "G1";
        // the group's name is found through that value.
        exec("Insert Into GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor) Values ('01', 'G01', 'S000000001')");
        exec("Insert Into CIDADE (CodigoDaCidade, Uf, Cidade) Values ('999001', 'SP', 'CAMPINAS')");
        // Branch 02 serves the sender's city. Form 0001 falls back on it when no CEP range matches
        // and then prints "SETOR 02-CPS".
        exec("Insert Into CidadeAtendidaPelaFilial (Filial, CodigoDaCidade) Values ('02', '999001')");
    }

    // The documents one dispatch sent to the output.
    QList<TextDocument> imprime(const QString &codigo, bool visualizar = false, const char *controle = Controle)
    {
        // Cleared for each call, so the returned list holds only the documents of this dispatch.
        saidas.clear();
        const ResultadoDaImpressao r = ImprimeOrdemDeColeta("01", controle, codigo, visualizar);
        // A failed print is reported here with its message and the test goes on; the callers then
        // stop at their own check of the list's size.
        EXPECT_EQ(r.situacao, ResultadoDaImpressao::Impressa) << r.mensagem.toStdString();
        return saidas;
    }

    // The page as lines of text. A page number past the end gives an empty page instead of a
    // crash.
    static QStringList grade(const TextDocument &d, int pagina = 0)
    {
        return print::textGrid(d.pages.value(pagina), d.settings);
    }

    test::ServerFixture f;
    MensagensDaColeta mensagens;
    shell::TConfig configAntes;
    // Kept apart from the configuration, because the second firm's name has its own setter.
    QString segundaFirmaAntes;
    print::TextOutputHook saidaAntes;
    print::MessageHook mensagemAntes;
    QList<TextDocument> saidas;
};

// The text at (line, column) of a page; with a style, the write there carries it.
struct Celula {
    // Line and column count from 1, as on the form; the page counts from 0.
    int linha;
    int coluna;
    QString texto;
    // -1 leaves the style unchecked. 0 is a real value that asks for plain text, as for the second
    // firm's name.
    int estilo = -1;
    int pagina = 0;
};

// One change to the full order or the installation, and what the page must then show. The defaults
// describe a plain job: one copy, one page, the Epson model.
struct CasoDaColeta {
    const char *nome;
    const char *codigo;
    // Runs after SetUp and before the print, so it sees the full order already stored.
    std::function<void(LayoutsDeColetaTest &)> muda;
    QList<Celula> esperadas;
    QStringList ausentes = {};     // on no line of any page
    // Lines, counted from 1, that must be blank on each page of the document.
    QList<int> linhasVazias = {};
    int copias = 1;
    PrinterModel impressora = PrinterModel::Epson;
    int paginas = 1;
};

void instalacaoColeta(const char *nome, const char *filial = "01")
{
    shell::Config().NomeFantasia = QString::fromUtf8(nome);
    shell::Config().Filial = QString::fromUtf8(filial);
}

QList<CasoDaColeta> casosDaColeta()
{
    using F = LayoutsDeColetaTest;
    // Styles are compared as whole values, so text that is only bold fails where this is expected.
    // Form 0007 uses the difference: a sector that was found is bold, the not-found text is bold
    // and expanded.
    const int BE = print::Bold | print::Expanded;
    return {
        {"0001: nine cubage rows print the first eight, two a line", "0001", [](F &) {},
         {{24, 1, "0001 vol(s) med 0,100x0,400x1,250 |"}, {24, 36, "0002 vol(s) med 0,200x0,400x1,250 |"},
          {27, 1, "0007 vol(s) med 0,700x0,400x1,250 |"}, {27, 36, "0008 vol(s) med 0,800x0,400x1,250 |"}},
         {"0009 vol(s)"}},
        {"0001: the sender's pickup address replaces the registered one", "0001", [](F &) {},
         {{11, 1, "Endereco       : AVENIDA BRASIL 500"}, {12, 1, "Bairro         : JARDIM"},
          {13, 1, "Cidade         : CAMPINAS SP"}, {28, 1, "REF: PORTARIA 2 AO LADO DO POSTO DE GASOLINA  "}},
         {"DAS FLORES", "DA ESQUINA"}},
        {"0001: without a pickup address the registered one", "0001",
         [](F &t) { t.exec("Delete From ClienteColeta where Cnpj='11.111.111/0001-11'"); },
         {{11, 1, "Endereco       : RUA DAS FLORES 10"}, {12, 1, "Bairro         : CENTRO"}, {13, 1, "Cidade         : CAMPINAS SP"},
          {28, 1, "REF: "}},
         {"AVENIDA BRASIL", "PORTARIA"}},
        {"0001: sector of the pickup CEP", "0001", [](F &) {}, {{30, 65, "SETOR 000101-JARDIM DAS PALMEIRAS", BE}}},
        {"0001: no sector, the branch serving the sender's city", "0001", [](F &t) { t.exec("Delete From SETORCEP"); },
         {{30, 65, "SETOR 02-CPS", BE}}},
        {"0001: nothing found", "0001",
         [](F &t) {
             // Both sources have to go: without the CEP range alone the form would still name the
             // branch that serves the city.
             t.exec("Delete From SETORCEP");
             t.exec("Delete From CidadeAtendidaPelaFilial");
         },
         {{30, 65, "SETOR NAO LOCALIZADO", BE}}},
        {"0001: STEVIRA with nothing found leaves line 30 empty", "0001",
         [](F &t) {
             // The blanks around the name show that installation names are trimmed before they are
             // compared.
             instalacaoColeta("  STEVIRA ");
             // The same missing data that gives "SETOR NAO LOCALIZADO" elsewhere; this
             // installation leaves the line blank instead.
             t.exec("Delete From SETORCEP");
             t.exec("Delete From CidadeAtendidaPelaFilial");
         },
         {}, {"SETOR"}, {30}},
        {"0001: ZANQUESA prints the vehicle block and no sector", "0001", [](F &) { instalacaoColeta("ZANQUESA"); },
         {{31, 1, "PLACA.......: ABC1D23"}, {31, 35, "MOTORISTA...: JOSE DA SILVA"}, {32, 1, "RG..........: 12.345.678-9"},
          {32, 35, "CNH.........: 01234567890"}, {33, 1, "TIPO VEICULO: TRUCK"}, {33, 35, "SEG. PLACA..: XYZ9K87"}},
         {"SETOR"}, {30}},
        {"0001: RODOVIARIO KDW prints no sector", "0001", [](F &) { instalacaoColeta("RODOVIARIO KDW"); }, {}, {"SETOR", "PLACA"}, {30}},
        {"0001: observation lines 31 and 32 cut to 63", "0001", [](F &) {},
         {{31, 1, "PRIMEIRA OBSERVACAO QUE PASSA DE QUARENTA E CINCO CARACTERES E  "}, {32, 1, "SEGUNDA CURTA"}},
         {"TERCEIRA"}},
        {"0001: CIF marks the CIF box", "0001", [](F &) {}, {{19, 72, "( X ) CIF-Rem"}, {21, 72, "(   ) FOB-Des"}}},
        {"0001: FOB marks the FOB box", "0001", [](F &t) { t.exec("Update Coleta Set CifFob='FOB'"); },
         {{19, 72, "(   ) CIF-Rem"}, {21, 72, "( X ) FOB-Des"}}},
        {"0001: an empty CifFob marks the FOB box", "0001", [](F &t) { t.exec("Update Coleta Set CifFob=Null"); },
         {{19, 72, "(   ) CIF-Rem"}, {21, 72, "( X ) FOB-Des"}}},
        {"0001: without a consignee the typed city prints over the city line", "0001",
         [](F &t) { t.exec("Update Coleta Set CnpjDestinatario=Null, CadastroDestinatario='CIDADE INFORMADA'"); },
         {{21, 1, "Cidade         : RIO DE JANEIRO RJ"}}, {"Fone           : (13)"}},
        {"0001: the consignee's pickup address with its phone", "0001", [](F &) {},
         {{19, 1, "Endereco       : RUA DO CAIS 7"}, {20, 1, "Bairro         : DOCAS"}, {21, 1, "Cidade         : SANTOS SP"},
          {22, 1, "Fone           : (13)3333-1111 JOAO"}}},
        {"0001: CALVENTO prints two copies", "0001", [](F &) { instalacaoColeta("CALVENTO"); }, {}, {}, {}, 2},
        {"0001: KZW TRANSPORTES prints as graphics", "0001", [](F &) { instalacaoColeta("KZW TRANSPORTES"); },
         {{3, 1, "TRANSPORTES DEMONSTRACAO LTDA", print::Bold}}, {}, {}, 1, PrinterModel::Grafico},
        {"0001: VRK TRANSPORTES branch 01 prints the company's name", "0001", [](F &) { instalacaoColeta("VRK TRANSPORTES", "01"); },
         {{3, 1, "TRANSPORTES DEMONSTRACAO LTDA", print::Bold}}, {}, {}, 1, PrinterModel::Grafico},
        {"0001: VRK TRANSPORTES branch 02 prints the second firm's name", "0001",
         [](F &) {
             instalacaoColeta("VRK TRANSPORTES", "02");
             // The name is set at run time and does not come from the configuration, whose own
             // firm name must be absent from this page.
             defineRazaoSocialDaSegundaFirma("SEGUNDA FIRMA LOGISTICA LTDA");
         },
         {{3, 1, "SEGUNDA FIRMA LOGISTICA LTDA", 0}}, {"DEMONSTRACAO LTDA"}, {}, 1, PrinterModel::Grafico},
        {"0001: VRK TRANSPORTES branch 03 leaves line 3 empty", "0001", [](F &) { instalacaoColeta("VRK TRANSPORTES", "03"); },
         {{3, 70, "|"}}, {"DEMONSTRACAO LTDA"}, {}, 1, PrinterModel::Grafico},
        {"0007: an order without sector says so in bold expanded", "0007", [](F &t) { t.exec("Update Coleta Set ChaveDoSetor=Null"); },
         {{31, 35, "SETOR NAO LOCALIZADO", BE}}},
        {"0007: group and district of the sector", "0007", [](F &) {},
         {{31, 35, "SETOR ZONA NORTE DE CAMPINAS - JARDIM DAS PALMEIRAS", print::Bold}}},
        {"0007: a sector without group prints its district", "0007", [](F &t) { t.exec("Delete From GrupoSetor"); },
         {{31, 35, "SETOR JARDIM DAS PALMEIRAS", print::Bold}}},
        {"1000: the invoice 00000000 is left out", "1000", [](F &t) { t.exec("Update Coleta Set NotaFiscal='00000000'"); },
         {{17, 4, "12"}}, {"00000000"}},
        {"1000: CIDADE INFORMADA prints the typed city on line 23", "1000",
         [](F &t) { t.exec("Update Coleta Set CadastroDestinatario='CIDADE INFORMADA'"); }, {{23, 12, "RIO DE JANEIRO - RJ"}},
         {"DESTINO COMERCIO", "SANTOS"}},
        {"1000: a sector group prints bold expanded", "1000", [](F &) {}, {{5, 53, "SETOR ZONA NORTE DE CAMPINAS", BE}}},
        {"1000: no group, no sector line", "1000", [](F &t) { t.exec("Delete From GrupoSetor"); }, {}, {"SETOR"}},
        {"0005: NÃO INFORMADO prints neither consignee nor city nor deadline", "0005",
         [](F &t) { t.exec("Update Coleta Set CadastroDestinatario=:C", {{"C", QString::fromUtf8("NÃO INFORMADO")}}); },
         {{27, 19, "X"}, {27, 77, "     "}, {13, 62, "                "}}, {"DESTINO", "SANTOS", "RIO DE JANEIRO"}, {28, 29, 30}},
        {"0005: DESTINATÁRIO INFORMADO", "0005", [](F &) {},
         {{28, 12, "DESTINO COMERCIO DE ALIMENTOS - 22.222.222/0001-22"}, {29, 12, "AVENIDA DO PORTO 77"}, {30, 12, "CAIS"},
          {27, 77, "17:30"}, {29, 77, "MARIA"}, {13, 62, "SANTOS"}, {13, 77, "SP"}}},
        {"0009: CifFob neither CIF nor FOB marks nothing", "0009", [](F &t) { t.exec("Update Coleta Set CifFob='REM'"); },
         {{23, 82, " "}, {25, 82, " "}}},
        {"0009: CIF marks its box", "0009", [](F &) {}, {{23, 82, "X", print::Bold}, {25, 82, " "}}},
        {"0009: FOB marks its box", "0009", [](F &t) { t.exec("Update Coleta Set CifFob='FOB'"); }, {{25, 82, "X", print::Bold}}},
        {"0009: LONVERDE prints no branch header", "0009", [](F &) { instalacaoColeta("LONVERDE"); }, {}, {"End.:", "Cnpj:"}},
        {"0009: CIDADE INFORMADA", "0009", [](F &t) { t.exec("Update Coleta Set CadastroDestinatario='CIDADE INFORMADA'"); },
         {{21, 8, "CIDADE/UF DESTINO - RIO DE JANEIRO - RJ", print::Bold}}, {"DESTINO COMERCIO"}},
        {"0004: forty observations: 35 from line 32, the rest on a new page from line 1", "0004",
         [](F &t) {
             QStringList linhas;
             for (int i = 1; i <= 40; ++i)
                 linhas << QStringLiteral("OBSERVACAO %1").arg(i);
             t.observacoes(linhas);
         },
         {{32, 1, "OBS: OBSERVACAO 1"}, {66, 6, "OBSERVACAO 35"}, {1, 6, "OBSERVACAO 36", -1, 1}, {5, 6, "OBSERVACAO 40", -1, 1}},
         {}, {}, 1, PrinterModel::Grafico, 2},
        {"0004: the sender's address is always the client's", "0004", [](F &) {},
         {{13, 1, "Endereco       : RUA DAS FLORES 10"}, {21, 104, "( X ) CIF-Rem"}}, {"AVENIDA BRASIL"}, {}, 1,
         PrinterModel::Grafico},
        {"0008: consignee lines, or only the typed city without one", "0008",
         [](F &t) { t.exec("Update Coleta Set CnpjDestinatario=Null"); }, {{26, 9, "RIO DE JANEIRO - RJ"}, {23, 85, "X"}, {25, 85, " "}},
         {"DESTINO COMERCIO"}},
        {"0002: without a consignee the typed city over the name", "0002",
         [](F &t) { t.exec("Update Coleta Set CnpjDestinatario=Null"); }, {{23, 15, "RIO DE JANEIRO RJ"}}},
        {"0003: without a consignee the typed city and state on line 12", "0003",
         [](F &t) { t.exec("Update Coleta Set CnpjDestinatario=Null"); }, {{12, 12, "RIO DE JANEIRO"}, {12, 90, "RJ"}}},
    };
}

// The parameter is an index into casosDaColeta(), so each case is a test of its own with a fresh
// fixture, and one case's changes never reach the next.
class CasosDaColeta : public LayoutsDeColetaTest, public ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(CasosDaColeta, printTheExpectedCells)
{
    // A copy, because the list is a temporary that is gone at the end of this line.
    const CasoDaColeta c = casosDaColeta()[GetParam()];
    SCOPED_TRACE(c.nome);
    c.muda(*this);
    const QList<TextDocument> docs = imprime(c.codigo);
    ASSERT_EQ(docs.size(), 1);
    const TextDocument &d = docs.first();
    EXPECT_EQ(d.settings.copies, c.copias);
    EXPECT_EQ(d.settings.printer, c.impressora);
    // Stops the test on a wrong page count, since the style check below indexes the pages
    // directly.
    ASSERT_EQ(d.pages.size(), c.paginas);
    for (const Celula &e : c.esperadas) {
        const QStringList g = grade(d, e.pagina);
        // The 1-based position becomes a 0-based one, and only as many characters as expected are
        // compared. Padding makes a line that ends early equal to blanks: five blanks expected at
        // column 77 also match a line with 60 characters.
        EXPECT_EQ(g.value(e.linha - 1).mid(e.coluna - 1, e.texto.size()).leftJustified(e.texto.size()), e.texto)
            << "line " << e.linha << " column " << e.coluna;
        // The text grid carries no styles, so the page's list of writes is searched for one that
        // starts at this very place with exactly this text. A cell put together from several
        // writes would not be found, so a style is only given for text written in one go.
        if (e.estilo >= 0) {
            bool achou = false;
            for (const print::TextCell &w : d.pages[e.pagina].cells)
                if (w.line == e.linha && w.column == e.coluna && w.text == e.texto) {
                    achou = true;
                    EXPECT_EQ(w.style, e.estilo) << e.texto.toStdString();
                }
            // Without this check a text with no matching write would pass, because the style
            // comparison above would never run.
            EXPECT_TRUE(achou) << "no write of " << e.texto.toStdString();
        }
    }
    // Unwanted text is looked for on each page, so it cannot slip onto an overflow page.
    for (int p = 0; p < d.pages.size(); ++p) {
        const QStringList g = grade(d, p);
        for (const QString &a : c.ausentes)
            for (const QString &l : g)
                EXPECT_FALSE(l.contains(a)) << a.toStdString() << " in: " << l.toStdString();
        // A line past the end of the grid reads as an empty string and counts as blank.
        for (int linha : c.linhasVazias)
            EXPECT_TRUE(g.value(linha - 1).trimmed().isEmpty()) << "line " << linha << ": " << g.value(linha - 1).toStdString();
    }
    EXPECT_TRUE(mensagens.texts.isEmpty()) << mensagens.texts.join('|').toStdString();
}

// The upper end is not included, so the indexes run from 0 to the last case and a new case is
// picked up by itself. The list is built for its size before a test has run, so building it must
// not need the fixture. Inserting a case in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Casos, CasosDaColeta, ::testing::Range(0, int(casosDaColeta().size())));

TEST_F(LayoutsDeColetaTest, layout0001MatchesItsGoldenPage)
{
    const QList<TextDocument> docs = imprime("0001");
    ASSERT_EQ(docs.size(), 1);
    // Compares the whole page, which also catches stray text that the single-cell cases do not
    // look at.
    EXPECT_TRUE(test::matchesGolden(grade(docs.first()), "pickups/tests/golden/coleta0001.txt"));
}

TEST_F(LayoutsDeColetaTest, layout1000MatchesItsGoldenPage)
{
    // the second observation's second piece is blank: the third starts on that piece's line
    const QList<TextDocument> docs = imprime("1000");
    ASSERT_EQ(docs.size(), 1);
    EXPECT_TRUE(test::matchesGolden(grade(docs.first()), "pickups/tests/golden/coleta1000.txt"));
}

TEST_F(LayoutsDeColetaTest, layout0005MatchesItsGoldenPageForATypedCity)
{
    // Changes the order before the print, so this golden page shows the typed city and the FOB
    // mark in place of the consignee and CIF.
    exec("Update Coleta Set CadastroDestinatario='CIDADE INFORMADA', CifFob='FOB'");
    const QList<TextDocument> docs = imprime("0005");
    ASSERT_EQ(docs.size(), 1);
    EXPECT_TRUE(test::matchesGolden(grade(docs.first()), "pickups/tests/golden/coleta0005.txt"));
}

TEST_F(LayoutsDeColetaTest, everyCodePrintsOneJobWithItsSettingsAndTheNumberAtItsAnchor)
{
    // The settings each code must send with its job, and one place, counted from 1, where the
    // order number has to start.
    struct Ajuste {
        const char *codigo;
        int linhas, colunas;
        print::Pitch pitch;
        PrinterModel impressora;
        int zoom;
        int linha, coluna;
        const char *numero;
    };
    using P = print::Pitch;
    const QList<Ajuste> ajustes = {
        {"0001", 33, 93, P::S12cpp, PrinterModel::Epson, 98, 1, 59, "NR: 00000077"},
        {"0002", 33, 94, P::S12cpp, PrinterModel::Epson, 98, 7, 80, "00000077"},
        {"0003", 36, 94, P::S12cpp, PrinterModel::Epson, 98, 1, 83, "00000077"},
        {"0004", 66, 132, P::S20cpp, PrinterModel::Grafico, -1, 3, 59, "NR: 00000077"},
        {"0005", 36, 94, P::S12cpp, PrinterModel::Epson, 98, 2, 27, "00000077"},
        {"0007", 33, 96, P::S12cpp, PrinterModel::Epson, 98, 2, 3, "ORDEM DE COLETA DE CARGA NR: 00000077"},
        {"0008", 36, 96, P::S12cpp, PrinterModel::Epson, 98, 5, 78, "00000077"},
        {"0009", 36, 105, P::S12cpp, PrinterModel::Epson, -1, 7, 82, "00000077"},
        {"1000", 33, 96, P::S12cpp, PrinterModel::Epson, 98, 1, 79, "00000077"},
    };
    // Switched before each print, so codes take turns: 0001 is previewed, 0002 is not. The
    // expected preview flag follows the value that was passed.
    bool visualizar = false;
    for (const Ajuste &a : ajustes) {
        SCOPED_TRACE(a.codigo);
        visualizar = !visualizar;
        const QList<TextDocument> docs = imprime(a.codigo, visualizar);
        ASSERT_EQ(docs.size(), 1);
        const print::TextSettings &s = docs.first().settings;
        EXPECT_EQ(s.lines, a.linhas);
        EXPECT_EQ(s.columns, a.colunas);
        EXPECT_EQ(s.lpi, print::LinesPerInch::Seis);
        EXPECT_EQ(s.pitch, a.pitch);
        EXPECT_EQ(s.printer, a.impressora);
        EXPECT_EQ(s.preview.zoom, a.zoom);
        EXPECT_EQ(s.preview.enabled, visualizar);
        EXPECT_EQ(s.copies, 1);
        EXPECT_EQ(s.title, "COLETA NR: 00000077");
        EXPECT_EQ(grade(docs.first()).value(a.linha - 1).mid(a.coluna - 1, int(strlen(a.numero))), QString::fromUtf8(a.numero));
        // With the four observations of the full order even 0004 stays on one page.
        EXPECT_EQ(docs.first().pages.size(), 1);
    }

    // an order of required fields only: every code prints, nothing fails
    exec("Insert Into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, CadastroDestinatario, "
         "CnpjRemetente) Values ('01', '000000000078', '01', '01', '00000078', :D, :D, '', '99.999.999/0001-99')",
         {{"D", QDateTime(QDate(2026, 12, 17), QTime(0, 0))}});
    // The sender's number belongs to no stored client and there are no observations or cubage
    // rows, so the layouts find nothing for these parts and must still produce a titled document.
    for (const QString &codigo : {"0001", "0002", "0003", "0004", "0005", "0007", "0008", "0009", "1000"}) {
        SCOPED_TRACE(codigo.toStdString());
        const QList<TextDocument> docs = imprime(codigo, false, "000000000078");
        ASSERT_EQ(docs.size(), 1);
        EXPECT_EQ(docs.first().settings.title, "COLETA NR: 00000078");
    }
    // Covers both loops, so a message raised by one of the prints of either order fails the test.
    EXPECT_TRUE(mensagens.texts.isEmpty()) << mensagens.texts.join('|').toStdString();
}

// The rules take name and branch as arguments and are called without the configuration, so this
// test needs no fixture and no server.
TEST(InstalacaoDaColeta, namesCompareTrimmedExactAndCaseSensitive)
{
    namespace i = instalacao;
    EXPECT_TRUE(i::coletaEmModoGrafico(" KZW TRANSPORTES "));
    EXPECT_TRUE(i::coletaEmModoGrafico("VRK TRANSPORTES"));
    EXPECT_FALSE(i::coletaEmModoGrafico("kzw transportes"));
    // A longer name that begins with a known one is another installation.
    EXPECT_FALSE(i::coletaEmModoGrafico("KZW TRANSPORTES LTDA"));
    EXPECT_TRUE(i::coletaEmDuasVias("CALVENTO  "));
    EXPECT_TRUE(i::coletaComRazaoSocialDaEmpresa("OUTRA", "03"));
    EXPECT_TRUE(i::coletaComRazaoSocialDaEmpresa("VRK TRANSPORTES", "01"));
    // Branch 02 leaves the company's own name to the second firm's rule. Branch 03 is refused by
    // that rule as well, which leaves the name line of form 0001 empty there.
    EXPECT_FALSE(i::coletaComRazaoSocialDaEmpresa("VRK TRANSPORTES", "02"));
    EXPECT_TRUE(i::coletaComRazaoSocialDaSegundaFirma("VRK TRANSPORTES", "02"));
    EXPECT_FALSE(i::coletaComRazaoSocialDaSegundaFirma("VRK TRANSPORTES", "03"));
    EXPECT_FALSE(i::coletaComRazaoSocialDaSegundaFirma("OUTRA", "02"));
    EXPECT_TRUE(i::coletaSemLinhaDeSetor("RODOVIARIO KDW"));
    EXPECT_TRUE(i::coletaSemLinhaDeSetor("ZANQUESA"));
    EXPECT_TRUE(i::coletaComBlocoDoVeiculo("ZANQUESA"));
    // ZANQUESA and RODOVIARIO KDW both print no sector line, but only ZANQUESA gets the vehicle
    // block, so the two rules must stay separate.
    EXPECT_FALSE(i::coletaComBlocoDoVeiculo("RODOVIARIO KDW"));
    EXPECT_TRUE(i::coletaSemSetorNaoLocalizado("STEVIRA"));
    EXPECT_TRUE(i::coletaSemCabecalhoDaFilial("LONVERDE"));
    EXPECT_FALSE(i::coletaSemCabecalhoDaFilial("Lonverde"));
}

TEST_F(LayoutsDeColetaTest, theFormsRenderToPdfPagesOfTheirOwn)
{
    // The directory and the PDF files in it are removed when this object goes out of scope.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // 26 single letters and AA to AK make 37 observations, two more than the 35 that fit on the
    // first page of 0004. That form therefore needs a second page, while 0001 and 1000 stay at
    // one.
    observacoes({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
                 "X", "Y", "Z", "AA", "AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI", "AJ", "AK"});
    for (const auto &[codigo, paginas] : {std::pair{"0001", 1}, std::pair{"1000", 1}, std::pair{"0004", 2}}) {
        SCOPED_TRACE(codigo);
        const QList<TextDocument> docs = imprime(codigo);
        ASSERT_EQ(docs.size(), 1);
        const QString pdf = pasta.filePath(QStringLiteral("%1.pdf").arg(codigo));
        // Stops here on failure, because the file is opened and read next.
        ASSERT_TRUE(print::writeTextPdf(docs.first(), pdf));
        QFile arquivo(pdf);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QByteArray conteudo = arquivo.readAll();
        EXPECT_TRUE(conteudo.startsWith("%PDF-"));
        // A PDF's page tree states its number of pages as /Count, so the pages are counted without
        // a PDF reader.
        EXPECT_TRUE(conteudo.contains("/Count " + QByteArray::number(paginas)));
    }
}
