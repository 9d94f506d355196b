/*
 * Describes the four text-mode minutas, codes 0026, 0034, 0056 and 0062, as tables of cells by
 * line and column. layoutDeMinutaDeTexto picks a table by code and returns a function that, for
 * each print, builds a data source from the holder, registers the predicates and lookups the table
 * refers to by name, and prints. That registration has to come before printing. Lists that may
 * outgrow the form are written by custom cells in 0026 and 0034, which carry a running line across
 * pages.
 */
#include "billoflading/printouts/MinutasDeTexto.h"

#include "billoflading/printouts/Cnh.h"
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/FormasDe0055a0067.h"
#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/Instalacao.h"
#include "platform/data/ClientDataSet.h"
#include "shell/Config.h"

#include <cmath>
#include <memory>
#include <optional>

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;
using shell::TConfig;

namespace {

// As wide as the 75-column headings of 0026 and 0034 that it separates; 0062 makes a wider rule of
// its own.
const QString RegraDaMinuta(75, u'-');

// What a minuta writes from a line on: a list that passes the form's last line goes on on a
// new page from its first line, and so does everything printed after it.
class FluxoDaMinuta {
public:
    // Keeps a reference to the context, so an object of this class must not outlive the custom
    // cell call that makes it.
    FluxoDaMinuta(LayoutContext &c, int linha) : m_c(c), m_linha(linha) {}
    int linha() const { return m_linha; }
    // Only moves the counter. The page is turned by the next write, so skipping lines at the very
    // end does not add an empty page.
    void pula(int n = 1) { m_linha += n; }
    void escreve(int coluna, const QString &texto, int estilo = 0)
    {
        const int ultima = m_c.job.settings().lines;
        while (m_linha > ultima) {
            m_c.job.newPage();
            m_linha -= ultima;
        }
        m_c.job.print(m_linha, coluna, texto, estilo);
    }
    // Goes through escreve, so a number can turn the page just as text does.
    void numero(int coluna, const QString &mascara, double valor)
    {
        escreve(coluna, print::maskedNumber(mascara, valor));
    }

private:
    LayoutContext &m_c;
    int m_linha;
};

struct TotaisDaMinuta {
    long long volumes = 0;
    double peso = 0;
    double valor = 0;
};

// Adds up the bill's notes; an empty list gives zeros. Volumes are rounded row by row with halves
// going to the even number under the default rounding mode, so two rows of 2.5 total 4 and not 5.
TotaisDaMinuta somaNotasDaMinuta(const LayoutContext &c)
{
    TotaisDaMinuta t;
    const QString &lista = NotasDaTabelaDoConhecimento;
    for (int r = 0; r < c.source.rowCount(lista); ++r) {
        // whole volumes, each row rounded as an integer field reads a real
        t.volumes += static_cast<long long>(std::nearbyint(c.source.rowNumber(lista, r, QStringLiteral("Volumes"))));
        // Weight and value are added as they come, without rounding; the mask shapes them when
        // they are printed.
        t.peso += c.source.rowNumber(lista, r, QStringLiteral("Peso"));
        t.valor += c.source.rowNumber(lista, r, QStringLiteral("ValorDaNota"));
    }
    return t;
}

// The party's five lines of 0026: name; type street, number - district; city - state; CNPJ; IE.
QList<LayoutItem> parteDa0026(int linha, const QString &sufixo, const QString &cidade)
{
    // Builds a field name from a stem and the party's suffix: "Uf" with "Remetente" reads
    // UfRemetente. The city comes as a full name because the sender's field, CidadeRetente, does
    // not follow that pattern.
    const auto f = [&](const char *campo) { return fld(QLatin1String(campo) + sufixo); };
    return {
        cell(linha, 1, f("RazaoSocial")),
        cell(linha + 1, 1, f("TipoDeEndereco") + " " + f("Endereco") + ", " + f("Numero") + " - " + f("Bairro")),
        cell(linha + 2, 1, fld(cidade) + " - " + f("Uf")),
        cell(linha + 3, 1, "CNPJ: " + f("Cnpj")),
        cell(linha + 4, 1, "IE: " + f("Inscricao")),
    };
}

// 0034's address and city lines of a party in its label forms.
QList<LayoutItem> enderecoDa0034(int linha, const QString &sufixo, const QString &cidade)
{
    // The same stem and suffix scheme, used for sender, recipient and redispatch carrier. It fills
    // the given line and the next one.
    const auto f = [&](const char *campo) { return fld(QLatin1String(campo) + sufixo); };
    return {
        cell(linha, 1, "Endereco       : " + f("TipoDeEndereco") + " " + f("Endereco") + ", " + f("Numero")),
        cell(linha + 1, 1, "Cidade - Uf    : " + fld(cidade) + " - " + f("Uf")),
    };
}

} // namespace

// The table is built on the first call and shared by all later prints, so it must hold expressions
// and callbacks but no value of a particular bill.
const TextLayout &layout0026()
{
    static const TextLayout l = [] {
        QList<LayoutItem> itens{
            cell(1, 1, "MINUTA DE DESPACHO NR: " + fld("Conhecimento") + " " + fld("DataDeEmissao"), print::Bold),
            cell(2, 1, RegraDaMinuta),
            cell(4, 1, daSessao(&TConfig::RazaoSocial)),
            cell(5, 1, fld("TipoDeEnderecoFilOrigem") + " " + fld("EnderecoFilOrigem") + ", " + fld("NumeroFilOrigem") + " - "
                           + fld("BairroFilOrigem")),
            cell(6, 1, fld("CidadeFilOrigem") + " - " + fld("UfFilOrigem")),
            cell(7, 1, "FONE: " + fld("FoneFilOrigem")),
            cell(8, 1, RegraDaMinuta),
            cell(9, 40, "DADOS DO REMETENTE").align(Align::Center),
            cell(10, 1, RegraDaMinuta),
        };
        itens << parteDa0026(11, QStringLiteral("Remetente"), QStringLiteral("CidadeRetente"));
        itens << QList<LayoutItem>{
            cell(16, 1, RegraDaMinuta),
            cell(17, 40, "DADOS DO DESTINATARIO").align(Align::Center),
            cell(18, 1, RegraDaMinuta),
        };
        itens << parteDa0026(19, QStringLiteral("Destinatario"), QStringLiteral("CidadeDestinatario"));
        itens << QList<LayoutItem>{
            cell(19, 62, "VALOR DO FRETE"),
            cell(21, 66, masked(MascaraValor, num("FreteTotal"))),
            cell(24, 1, RegraDaMinuta),
            cell(25, 1, "NOTAS FISCAIS        VOLUME                 PESO              VALOR DA NOTA"),
            custom(QStringLiteral("notasEObservacoesDa0026"), [](LayoutContext &c) {
                FluxoDaMinuta fluxo(c, 26);
                const QString &lista = NotasDaTabelaDoConhecimento;
                for (int r = 0; r < c.source.rowCount(lista); ++r, fluxo.pula()) {
                    // The first cell of the row turns the page if needed; the three numbers after
                    // it then share its line.
                    fluxo.escreve(1, c.source.rowText(lista, r, QStringLiteral("NotaFiscal")));
                    fluxo.numero(21, QStringLiteral("###,##0"), c.source.rowNumber(lista, r, QStringLiteral("Volumes")));
                    fluxo.numero(38, QStringLiteral("###,##0.000"), c.source.rowNumber(lista, r, QStringLiteral("Peso")));
                    fluxo.numero(66, MascaraValor, c.source.rowNumber(lista, r, QStringLiteral("ValorDaNota")));
                }
                // Read from the same rows again, independent of where the list above ended.
                const TotaisDaMinuta t = somaNotasDaMinuta(c);
                fluxo.escreve(1, RegraDaMinuta);
                fluxo.pula();
                fluxo.numero(21, QStringLiteral("###,##0"), double(t.volumes));
                fluxo.numero(38, QStringLiteral("###,##0.000"), t.peso);
                fluxo.numero(66, MascaraValor, t.valor);
                fluxo.pula(2);
                fluxo.escreve(1, QStringLiteral("OBSERVACOES"));
                fluxo.pula();
                // Observations go on from page to page like the notes, so a long list is not cut
                // at the end of the form.
                for (int r = 0; r < c.source.rowCount(ObservacoesDoConhecimento); ++r, fluxo.pula())
                    fluxo.escreve(1, c.source.rowText(ObservacoesDoConhecimento, r, QStringLiteral("Observacao")));
            }),
        };
        // 66 lines at six per inch make a form 11 inches long, and FluxoDaMinuta breaks pages at
        // the job's line count.
        LayoutPage p = paginaDoConhecimento(66, 133, Pitch::S10cpp, LinesPerInch::Seis);
        p.alwaysPreview = true;
        return TextLayout{p, itens};
    }();
    return l;
}

// Like 0026 a table built once, but with a label before each value and the totals above the list
// of notes instead of below it.
const TextLayout &layout0034()
{
    static const TextLayout l = [] {
        QList<LayoutItem> itens{
            cell(1, 15, "MINUTA DE DESPACHO NR: " + fld("Conhecimento") + " " + fld("DataDeEmissao"), print::Bold),
            cell(2, 1, RegraDaMinuta),
            cell(4, 1, "Empresa        : " + daSessao(&TConfig::RazaoSocial)),
            cell(5, 1, "Endereco       : " + fld("TipoDeEnderecoFilOrigem") + " " + fld("EnderecoFilOrigem") + ", "
                           + fld("NumeroFilOrigem")),
            cell(6, 1, "Cidade - Uf    : " + fld("CidadeFilOrigem") + " - " + fld("UfFilOrigem")),
            cell(7, 1, "Fone           : " + fld("FoneFilOrigem")),
            cell(5, 55, "Minuta de "),
            cell(6, 55, "Despacho  : " + fld("Conhecimento")),
            cell(7, 55, "Cep       : " + fld("CepFilOrigem")),
            cell(8, 1, RegraDaMinuta),
            cell(9, 1, "Remetente      : " + fld("RazaoSocialRemetente")),
        };
        itens << enderecoDa0034(10, QStringLiteral("Remetente"), QStringLiteral("CidadeRetente"));
        itens << cell(13, 1, "Destinatario   : " + fld("RazaoSocialDestinatario"));
        itens << enderecoDa0034(14, QStringLiteral("Destinatario"), QStringLiteral("CidadeDestinatario"));
        itens << cell(16, 1, RegraDaMinuta);
        // the redispatch carrier always, empty when the bill has none
        itens << cell(17, 1, "Transportadora : " + fld("EmpresaRedespacho"));
        itens << enderecoDa0034(18, QStringLiteral("Redespacho"), QStringLiteral("CidadeRedespacho"));
        itens << QList<LayoutItem>{
            cell(20, 1, RegraDaMinuta),
            cell(21, 1, "   Especie    | Notas Fiscais |    Qtde    |    Peso     | Valor Mercadoria"),
            cell(22, 1, "              | A Baixo       |            |             |                 "),
            cell(23, 1, RegraDaMinuta),
            cell(22, 1, first(14, fld("Especie"))),
            custom(QStringLiteral("notasEReciboDa0034"), [](LayoutContext &c) {
                // the totals go above the list, so they are summed before it is printed
                const TotaisDaMinuta t = somaNotasDaMinuta(c);
                c.job.print(22, 38, print::maskedNumber(QStringLiteral("#####0"), double(t.volumes)));
                c.job.print(22, 47, print::maskedNumber(QStringLiteral("###,##0.000"), t.peso));
                c.job.print(22, 66, print::maskedNumber(MascaraValor, t.valor));
                // The first line below the heading's closing rule; the list and then the receipt
                // run on from here.
                FluxoDaMinuta fluxo(c, 24);
                const QString &lista = NotasDaTabelaDoConhecimento;
                for (int r = 0; r < c.source.rowCount(lista); ++r, fluxo.pula())
                    fluxo.escreve(1, c.source.rowText(lista, r, QStringLiteral("NotaFiscal")));
                // Cut to 40 characters so the sentence stays within the rule: 13 before the name,
                // 40 of name and 16 after it make 69 of 75 columns. Read inside the callback, so
                // it is the session's name at print time.
                const QString empresa = shell::Config().RazaoSocial.left(40);
                // Empty entries stand for blank lines. After three notes on 24 to 26 the block
                // starts with a blank on 27, its first rule is on 28, the signature line on 34 and
                // the closing rule on 36.
                const QStringList recibo{
                    {},
                    RegraDaMinuta,
                    QStringLiteral("Recebemos de ") + empresa + QStringLiteral(", as mercadorias"),
                    QStringLiteral("constantes desta minuta de despacho, em perfeitas condicoes, ou com"),
                    QStringLiteral("as resalvas descritas no verso desta"),
                    {},
                    {},
                    QStringLiteral("        ___/___/___              _____________________________"),
                    QStringLiteral("           DATA                       CARIMBO E ASSINATURA    "),
                    RegraDaMinuta,
                };
                for (const QString &linha : recibo) {
                    // A blank entry is only counted and not written, so it does not turn the page
                    // by itself. The next text does that when it falls beyond the last line.
                    if (!linha.isEmpty())
                        fluxo.escreve(1, linha);
                    fluxo.pula();
                }
            }),
        };
        // The same sheet as 0026 but at 12 characters per inch, so the 75-column rule is 6.25
        // inches long instead of 7.5.
        LayoutPage p = paginaDoConhecimento(66, 133, Pitch::S12cpp, LinesPerInch::Seis);
        p.alwaysPreview = true;
        return TextLayout{p, itens};
    }();
    return l;
}

// Prints values at fixed places with hardly any captions. Its contact and cubage cells depend on
// lookups that preparaConsultasDa0056 registers, so that step must come before printing this
// table.
const TextLayout &layout0056()
{
    static const TextLayout l = [] {
        using formas55::enderecoCortado;
        const auto contato = [](const QString &consulta, int colunaNome, int colunaContato) {
            return QList<LayoutItem>{
                cell(20, colunaNome, daConsulta(consulta, 0)).when(achou(consulta)),
                cell(14, colunaContato, daConsulta(consulta, 1)).when(achou(consulta)),
            };
        };
        QList<LayoutItem> itens{
            cell(1, 88, fld("Conhecimento")),
            marca(2, 1, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
            marca(2, 10, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
            cell(5, 1, first(33, fld("RazaoSocialRemetente"))),
            cell(9, 1, fld("CnpjRemetente")),
            cell(9, 25, fld("InscricaoRemetente")),
            cell(12, 1, enderecoCortado("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente", 3, 26, -1)),
            cell(12, 42, trim(first(6, fld("NumeroRemetente")))),
            cell(17, 1, first(15, fld("BairroRemetente"))),
            cell(17, 17, first(15, fld("CidadeRetente"))),
            cell(17, 32, fld("UfRemetente")),
            cell(17, 36, fld("CepRemetente")),
            cell(5, 50, first(33, fld("RazaoSocialDestinatario"))),
            cell(9, 50, fld("CnpjDestinatario")),
            cell(9, 75, fld("InscricaoDestinatario")),
            cell(12, 50, enderecoCortado("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario", 3, 26, -1)),
            cell(12, 93, trim(first(6, fld("NumeroDestinatario")))),
            cell(17, 50, first(15, fld("BairroDestinatario"))),
            cell(17, 68, first(15, fld("CidadeDestinatario"))),
            cell(17, 83, fld("UfDestinatario")),
            cell(17, 88, fld("CepDestinatario")),
        };
        itens << contato(ContatoDoRemetenteDaMinuta, 1, 17);
        itens << contato(ContatoDoDestinatarioDaMinuta, 50, 68);
        // The three cubage cells read length, width and height, in the order the lookup returns
        // them. An empty lookup drops all three together. The notes have four lines, 27 to 30, and
        // the value of the goods shares the last of them at column 77.
        itens << QList<LayoutItem>{
            cell(24, 1, fld("Volumes")),
            cell(24, 10, fld("Peso")),
            cell(24, 19, fld("Especie")),
            cell(24, 30, daConsulta(CubagemDaMinuta, 0)).when(achou(CubagemDaMinuta)),
            cell(24, 40, daConsulta(CubagemDaMinuta, 1)).when(achou(CubagemDaMinuta)),
            cell(24, 50, daConsulta(CubagemDaMinuta, 2)).when(achou(CubagemDaMinuta)),
            Lines{.list = NotasDoConhecimento, .item = trim(col(QStringLiteral("NotaFiscal"))), .firstLine = 27, .lastLine = 30,
                  .column = 1},
            cell(30, 77, masked(MascaraValor, num("ValorDaNota"))),
            formas55::observacaoEmDuasPartes(40, 1),
            cell(42, 1, "DATA DA MINUTA " + first(10, fld("DataDeEmissao"))),
        };
        // 48 lines at eight per inch give a form 6 inches long.
        return TextLayout{paginaDoConhecimento(48, 142, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

const TextLayout &layout0062()
{
    static const TextLayout l = [] {
        const QString hifens(93, u'-');
        // Takes a pointer to a session member, so the expression is trimmed in one place for all
        // the company lines.
        const auto daMinuta = [](QString TConfig::*campo) { return trim(daSessao(campo)); };
        QList<LayoutItem> itens{
            cell(1, 1, "MINUTA DE TRANSPORTE", print::Bold | print::Expanded),
            cell(2, 1, " " + hifens),
        };
        // Together with the bars below these draw the frame. A section added or lengthened must
        // move both lists, since the bars cover exactly the lines between the rules: 3 to 7, 9 to
        // 15, 17 to 22 and 24 to 28.
        for (int linha : {8, 16, 23, 29})
            itens << cell(linha, 1, hifens);
        for (const auto &[de, ate] : {std::pair{3, 7}, std::pair{9, 15}, std::pair{17, 22}, std::pair{24, 28}})
            for (int linha = de; linha <= ate; ++linha)
                itens << cell(linha, 70, "|");
        // Five lines for one party, from the given line on. The caption of the first line is a
        // parameter because it names the party's role; the other four are the same for both.
        const auto parte = [](int linha, const char *rotulo, const QString &sufixo, const QString &cidade) {
            const auto f = [&](const char *campo) { return fld(QLatin1String(campo) + sufixo); };
            return QList<LayoutItem>{
                cell(linha, 1, lit(QString::fromUtf8(rotulo)) + f("Cnpj")),
                cell(linha + 1, 1, "Razao Social   : " + f("RazaoSocial")),
                cell(linha + 2, 1, "Endereco       : " + linhaDeEndereco({f("TipoDeEndereco"), f("Endereco"), f("Numero")})),
                cell(linha + 3, 1, "Bairro         : " + trim(f("Bairro"))),
                cell(linha + 4, 1, "Cidade         : " + trim(fld(cidade)) + " " + f("Uf")),
            };
        };
        itens << QList<LayoutItem>{
            cell(1, 59, "NR: " + fld("Conhecimento"), print::Bold | print::Expanded),
            cell(3, 1, daSessao(&TConfig::RazaoSocial), print::Bold).when(named(QStringLiteral("razaoSocialNaMinuta0062"))),
            cell(3, 1, lookupColumn(QStringLiteral("sessao.LinhaFixa0062"), 0)).when(named(QStringLiteral("linhaFixaNaMinuta0062"))),
            cell(4, 1, daMinuta(&TConfig::TipoDeEndereco) + " " + daMinuta(&TConfig::Endereco) + " " + daMinuta(&TConfig::Numero)),
            cell(5, 1, daMinuta(&TConfig::Cidade) + " " + daMinuta(&TConfig::Uf)),
            cell(6, 1, daMinuta(&TConfig::CnpjFilial)),
            cell(7, 1, "Fone: " + daMinuta(&TConfig::Fone)),
        };
        itens << parte(9, "Solicitante    : ", QStringLiteral("Remetente"), QStringLiteral("CidadeRetente"));
        itens << parte(17, "Destinatario   : ", QStringLiteral("Destinatario"), QStringLiteral("CidadeDestinatario"));
        // The marks go to column 74, the middle of the three blanks inside "(   )", which starts
        // at 72. Anything other than CIF, an empty field included, marks FOB here, whereas 0056
        // leaves both marks out for such a value.
        itens << QList<LayoutItem>{
            cell(17, 72, "MODALIDADE"),
            cell(19, 72, "(   ) CIF-Rem"),
            cell(21, 72, "(   ) FOB-Des"),
            marca(19, 74, equals(fld("CifFob"), "CIF")),
            marca(21, 74, !equals(fld("CifFob"), "CIF")),
            cell(24, 72, "PREVISTO"),
            cell(25, 72, "N.FISCAL:"),
            cell(26, 72, "VOLUMES :"),
            cell(27, 72, "PESO    :"),
            cell(28, 72, "ESPECIE :"),
            cell(25, 82, first(8, primeiraNota())),
            cell(26, 85, masked(QStringLiteral("######"), num("Volumes"))),
            cell(27, 85, masked(QStringLiteral("######"), num("Peso"))),
            cell(28, 82, first(8, fld("Especie"))),
            cell(24, 1, "OBS:"),
            observacoesDoConhecimento(24, 28, 6, 63),
        };
        // 33 lines at six per inch give 5.5 inches, and the 93 columns match the length of the
        // rule.
        LayoutPage p = paginaDoConhecimento(33, 93, Pitch::S12cpp, LinesPerInch::Seis);
        // Epson unless the named predicate holds. The choice is part of the shared table but
        // settled per print, through the source that carries the predicates.
        p.printer = Choice<print::PrinterModel>(print::PrinterModel::Epson,
                                                {{QStringLiteral("graficoNaMinuta0062"), print::PrinterModel::Grafico}});
        // One copy by default, two where the predicate holds.
        p.copies = Choice<int>(1, {{QStringLiteral("duasViasDaMinuta0062"), 2}});
        p.zoom = 98;
        return TextLayout{p, itens};
    }();
    return l;
}

// Registers the answers for 0062 under the names used in layout0062. Those strings are the only
// link between the two functions, so a name changed in one must be changed in the other.
void defineInstalacaoDaMinuta(FonteDoConhecimento &fonte, const QString &nomeFantasia, const QString &filial)
{
    namespace i = instalacao;
    // Worked out once and captured by value below. The predicates therefore hold no reference to
    // the name and branch passed in and give the same answer throughout the print.
    const bool grafico = i::graficoNaMinuta0062(nomeFantasia);
    const bool duasVias = i::duasViasDaMinuta0062(nomeFantasia);
    const bool razao = i::razaoSocialNaMinuta0062(nomeFantasia, filial);
    const bool fixa = i::linhaFixaNaMinuta0062(nomeFantasia, filial);
    fonte.addPredicate(QStringLiteral("graficoNaMinuta0062"), [grafico] { return grafico; });
    fonte.addPredicate(QStringLiteral("duasViasDaMinuta0062"), [duasVias] { return duasVias; });
    fonte.addPredicate(QStringLiteral("razaoSocialNaMinuta0062"), [razao] { return razao; });
    fonte.addPredicate(QStringLiteral("linhaFixaNaMinuta0062"), [fixa] { return fixa; });
    // A lookup answers with a row of columns, so the fixed line is wrapped as a list of one and
    // read as column 0.
    fonte.addLookup(QStringLiteral("sessao.LinhaFixa0062"), [] { return QStringList{i::linhaFixaDaMinuta0062()}; });
}

namespace {

// Turns the current row, the first one after an open, into texts in field order. Cells pick
// columns by number, so the order of columns in the statement matters. No row gives an empty list.
QStringList primeiraLinhaDaMinuta(data::ClientDataSet *ds)
{
    QStringList linha;
    if (!ds->isEmpty())
        for (int i = 0; i < ds->fieldCount(); ++i)
            linha << ds->field(i)->asString();
    return linha;
}

} // namespace

// Opens the cubage at once but leaves the contact queries until a cell asks for them. Errors from
// opening the cubage reach the caller; those from reading its totals do not.
void preparaConsultasDa0056(TForm_Cnh &form, FonteDoConhecimento &fonte)
{
    data::ClientDataSet *registro = form.ClientDataSet_CtrcImpNova;
    const auto campo = [registro](const char *nome) { return registro->fieldByName(QLatin1String(nome))->asString(); };
    data::ClientDataSet *cubagem = form.ClientDataSet_CtrcCubagem;
    // Closed first so that the new parameters take effect; otherwise it could still show the rows
    // of the bill printed before.
    cubagem->close();
    cubagem->setParam(QStringLiteral("FilialLancamento"), campo("FilialLancamento"));
    cubagem->setParam(QStringLiteral("Controle"), campo("Controle"));
    cubagem->open();
    fonte.addLookup(CubagemDaMinuta, [cubagem] {
        // Without cubage rows the answer is an empty list rather than zeros, so the cells stay off
        // the paper.
        if (cubagem->isEmpty())
            return QStringList();
        // a failure reading the totals leaves them out and the minuta goes on
        try {
            return QStringList{cubagem->aggregateText(QStringLiteral("TotalComprimento")),
                               cubagem->aggregateText(QStringLiteral("TotalLargura")),
                               cubagem->aggregateText(QStringLiteral("TotalAltura"))};
        } catch (const std::exception &) {
            return QStringList();
        }
    });
    // Both contacts go through this one dataset. Reading the second replaces the rows of the
    // first, so each answer is copied out as text straight away.
    data::ClientDataSet *geral = form.ClientDataSet_Geral;
    const auto contato = [geral, campo](const char *cnpj) {
        // The document number is read now, while the record stands on the bill, and not when the
        // cell is printed.
        const QString doc = campo(cnpj);
        // asked once per print, though the minuta reads it twice
        return [geral, doc, lida = std::make_shared<std::optional<QStringList>>()] {
            // The optional tells "not asked yet" from "asked, nothing found", so a party without a
            // contact is not queried again either. It sits behind a shared pointer because copies
            // of the lambda must share one answer.
            if (lida->has_value())
                return **lida;
            // The statement and both parameters are set anew each time, since other reads of the
            // holder use this dataset with statements of their own.
            geral->close();
            geral->setCommandText(QString::fromUtf8(consulta::ContatosPorTipo));
            geral->setParam(QStringLiteral("TipoDeContato"), QStringLiteral("TELEFONE COMERCIAL"));
            geral->setParam(QStringLiteral("Cnpj"), doc);
            geral->open();
            *lida = primeiraLinhaDaMinuta(geral);
            return **lida;
        };
    };
    // Four cells read these lookups, two per party, but at most one query per party is sent in a
    // print.
    fonte.addLookup(ContatoDoRemetenteDaMinuta, contato("CnpjRemetente"));
    fonte.addLookup(ContatoDoDestinatarioDaMinuta, contato("CnpjDestinatario"));
}

// Returns the printing function for a text minuta, or an empty one for another code. Nothing is
// read or built until the returned function is called.
LayoutDeConhecimento layoutDeMinutaDeTexto(const QString &codigo)
{
    // Holds the function and not the table, so a layout is first built when it is printed.
    const TextLayout &(*tabela)() = nullptr;
    if (codigo == u"0026")
        tabela = layout0026;
    else if (codigo == u"0034")
        tabela = layout0034;
    else if (codigo == u"0056")
        tabela = layout0056;
    else if (codigo == u"0062")
        tabela = layout0062;
    else
        return {};
    // Captures the code by value, because the function may be called after the argument is gone.
    return [tabela, codigo](TForm_Cnh &form, const ArgumentosDoLayout &argumentos) {
        // A new source for each print, so predicates, lookups and kept contact answers do not
        // carry over to the next bill.
        FonteDoConhecimento fonte = fonteDoHolder(form, argumentos);
        const TConfig &config = shell::Config();
        // Done for all four codes though only 0062 refers to these names; the others simply do not
        // ask for them.
        defineInstalacaoDaMinuta(fonte, config.NomeFantasia, config.Filial);
        // 0056 gets its own queries, 0026 and 0034 the general ones, and 0062 needs none beyond
        // the installation's entries. A new code that uses lookups has to be given its branch
        // here.
        if (codigo == u"0056")
            preparaConsultasDa0056(form, fonte);
        else if (codigo != u"0062")
            preparaConsultasGerais(form, fonte);
        // The source is a local that the lookups belong to, so the print has to finish with it
        // before this function returns.
        return printLayout(tabela(), fonte, argumentos.visualizar);
    };
}

} // namespace cv::billoflading::printouts
