/*
 * Holds the decisions of the customer-service screen that need no widgets: whether typed text may
 * be searched, how a shipment's whereabouts are worded, which label a price table gets, and the
 * printed copy of a bill. Validation returns a verdict with the text to search for and a message,
 * leaving the screen to ask or refuse. The wording functions test their cases from the most final
 * to the least, so the order of the tests is part of the rule. The printed copy is laid out on a
 * grid of lines and columns where the lower blocks hang from the row after the last invoice.
 */
#include "service/RegrasDoSAC.h"

#include "platform/print/Report.h"
#include "platform/text/DateFormat.h"
#include "service/ConsultasDoSAC.h"
#include "service/Textos.h"
#include "shell/Formatacao.h"
#include "shell/Impressao.h"

#include <algorithm>
#include <memory>

namespace cv::service {

namespace regras_do_sac {
QString dia(const QDateTime &d) { return text::dateToStr(d.date()); }

// The empty check is needed because all_of is true for an empty range.
bool soDigitos(const QString &t) { return !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); }); }

// Empty text gets the caller's own message, anything but digits a common one. Accepted text is
// padded to the width with an increment of 0, so "123" at width 8 is searched as "00000123".
ValidacaoDoSAC numero(const QString &texto, int largura, const char *vazio)
{
    if (texto.isEmpty())
        return {ValidacaoDoSAC::Resultado::Recusar, {}, u8(vazio)};
    // a leading minus or blanks pass the padding routine: a document number is digits only
    if (!soDigitos(texto))
        return {ValidacaoDoSAC::Resultado::Recusar, {}, u8("Digite apenas número para este campo!")};
    // Digits can still fail to convert inside the padding routine; the user then sees the same
    // message as for letters.
    try {
        return {ValidacaoDoSAC::Resultado::Pesquisar, shell::IncrementaComZeros(texto, 0, largura), {}};
    } catch (const shell::ErroDeConversao &) {
        return {ValidacaoDoSAC::Resultado::Recusar, {}, u8("Digite apenas número para este campo!")};
    }
}

} // namespace regras_do_sac


const char *nomeDoModo(ModoDoSAC modo)
{
    switch (modo) {
    case ModoDoSAC::Razao: return sac::ModoRazao;
    case ModoDoSAC::CTe: return sac::ModoCTe;
    case ModoDoSAC::NFe: return sac::ModoNFe;
    case ModoDoSAC::Controle: return sac::ModoControle;
    case ModoDoSAC::Cnpj: return sac::ModoCnpj;
    case ModoDoSAC::Fatura: return sac::ModoFatura;
    case ModoDoSAC::Coleta: return sac::ModoColeta;
    }
    // Reached only by a value outside the enumeration, which is treated as a search by name.
    return sac::ModoRazao;
}

bool modoComPeriodo(ModoDoSAC modo) { return modo == ModoDoSAC::Razao || modo == ModoDoSAC::Cnpj; }

// Trimming comes first, so blanks alone count as empty and do not help a name past the length
// limit.
ValidacaoDoSAC validaPesquisaDoSAC(ModoDoSAC modo, const QString &digitado)
{
    const QString texto = digitado.trimmed();
    switch (modo) {
    case ModoDoSAC::Razao:
        if (texto.isEmpty())
            return {ValidacaoDoSAC::Resultado::Recusar, {}, u8("Você precisa digitar algum nome para a pesquisa!")};
        // Five characters or fewer ask for confirmation and six go straight on: "CARGA" asks,
        // "CARGAS" does not. The trimmed text is returned with the question, ready to search if
        // the user agrees.
        if (texto.size() <= 5)
            return {ValidacaoDoSAC::Resultado::Perguntar, texto,
                    u8("É recomendado digitar acima de 5 (Cinco) caracateres para esta pesquisa...\rDeseja continuar assim mesmo?")};
        return {ValidacaoDoSAC::Resultado::Pesquisar, texto, {}};
    case ModoDoSAC::CTe:
    case ModoDoSAC::NFe:
    case ModoDoSAC::Fatura:
    case ModoDoSAC::Coleta:
        // Document numbers are padded to 8 and control numbers to 12, so "4567" becomes "00004567"
        // here and "000000004567" below.
        return regras_do_sac::numero(texto, 8, "Você precisa digitar um número de Documento para a pesquisa!");
    case ModoDoSAC::Controle:
        return regras_do_sac::numero(texto, 12, "Você precisa digitar um número de Controle para a pesquisa!");
    case ModoDoSAC::Cnpj:
        break;
    }
    // the masked CNPJ or CPF, compared formatted; an empty mask finds nothing and says so
    return {ValidacaoDoSAC::Resultado::Pesquisar, digitado.trimmed(), {}};
}

// The first matching case wins: cancelled or voided, delivered, still at the origin depot, out for
// delivery, arrived, and last travelling with a forecast. A delivered bill is therefore reported
// as delivered even if its trip is still open. No row gives an empty text.
QString mostraLocalFisico(const std::optional<LocalFisico> &linha)
{
    if (!linha)
        return {};
    const LocalFisico &l = *linha;
    const QString situacao = l.situacao.trimmed();
    if (situacao == QLatin1String("CANCELADO"))
        return u8("CT-e CANCELADO");
    if (situacao == QLatin1String("INUTILIZADO"))
        return u8("CT-e INUTILIZADO");
    const QString entrou = u8("Mercadoria entrou em ") + regras_do_sac::dia(l.cadastro);
    if (l.entrega.isValid())
        return entrou + u8(" e foi entregue no cliente em ") + regras_do_sac::dia(l.entrega);
    // Either a blank bill number or no trip means the goods have not left; the cases after this
    // one rely on there being a trip.
    if (l.conhecimento.trimmed().isEmpty() || !l.temViagem)
        return entrou + u8(" e se encontra no depósito ") + l.siglaOri.trimmed() + u' ' + l.cidadeOri.trimmed() + u'/' + l.ufOri.trimmed();
    const QString viajou = entrou + u8(" e Viajou em ") + regras_do_sac::dia(l.emissaoViagem);
    if (l.temRelacao)
        return viajou + u8(" e esta sendo entregue em ") + regras_do_sac::dia(l.emissaoRelacao);
    // The status alone is not enough: without a valid arrival date the text falls back to the
    // forecast.
    if (l.situacaoViagem.trimmed() == QLatin1String("VIAGEM RECEBIDA") && l.chegada.isValid())
        return viajou + u8(" e foi confirmado a chegada no destino do Manifesto ") + regras_do_sac::dia(l.chegada) +
               u8(" - Mercadoria Aguardando Entrega na Filial ");
    return viajou + u8(" com previsão de chegada para o dia ") + regras_do_sac::dia(l.previsao);
}

// The quotation's branch and number are used for the two quotation kinds only, as in "COTACÃO -
// 01-000123" for "01" and "000123". Any other name, a blank one included, reads as the client's
// table.
QString textoDaTabela(const QString &tabela, const QString &filialCotacao, const QString &controleCotacao)
{
    const QString t = tabela.trimmed();
    if (t == QLatin1String("COTACAO") || t == QLatin1String("FRETE COMBINADO"))
        return u8("COTACÃO - ") + filialCotacao + u'-' + controleCotacao;
    if (t == QLatin1String("FRETE INFORMADO"))
        return u8("FRETE INFORMADO");
    return u8("TABELA DO CLIENTE");
}

print::PageDocument espelhoDoCTe(const EspelhoDoCTe &e)
{
    print::PageDocument doc;
    doc.setup = print::PageSetup::a4();
    doc.setup.marginsMm = {0, 0, 0, 0};
    doc.setup.title = u8("Cópia de Conhecimento");
    auto canvas = std::make_unique<print::Canvas>(doc);
    shell::TImpressao imp;
    imp.DefineSistema(canvas.get());
    imp.DefineFonte(u8("Courier New"));
    imp.DefineTamanhoDaFonte(10);
    imp.DefineLarguraDaColuna(1);
    imp.DefineAlturaDaLinha(4);
    // Both rules are 94 characters long, so they end at the same point. Courier New at 10 points
    // advances 6 points a character, so 94 take about 199 mm of A4's 210.
    const QString sep(94, u'-'), b18(18, u' '), b19(19, u' '), traco = QString(28, u' ') + QString(66, u'-');
    const QString dm = u8("dd/MM/yyyy");
    const auto data = [&](const QDate &d) { return d.isValid() ? d.toString(dm) : QString(); };
    const auto valor = [&](double v, int linha, int coluna, const char *mascara = "###,##0.00") {
        imp.ImprimeValor(QLatin1String(mascara), 9, linha, coluna, v);
    };
    imp.Imprime(sep, 2, 3);
    imp.Imprime(u8("IMPRESSAO: ") + data(e.impressao), 3, 3);
    imp.ImprimeNegrito(u8("COPIA DE CONHECIMENTO"), 3, 80);
    imp.Imprime(u8("CTRC NR: ") + e.conhecimento.left(8) + u8(" - ") + e.filialLancamento, 3, 155);
    imp.Imprime(sep, 4, 3);
    // Label and value are written at the same column, and the 18 leading blanks carry the value
    // past the 18-character label. This works only in a fixed-width font. A party fills four rows,
    // so starts at 6, 11 and 16 leave one row free between them.
    const auto parte = [&](int linha, const char *rotulo, const EspelhoDoCTe::Parte &p) {
        imp.Imprime(u8(rotulo), linha, 3);
        imp.Imprime(b18 + p.razao, linha, 3);
        imp.Imprime(b18 + p.tipo + u' ' + p.endereco.left(25) + u8(", ") + p.numero, linha + 1, 3);
        imp.Imprime(b18 + p.cidade + u8(" - ") + p.uf + u8(" - ") + p.cep, linha + 2, 3);
        imp.Imprime(b18 + p.cnpj + u8(" - ") + p.inscricao, linha + 3, 3);
    };
    parte(6, "Remetente       : ", e.rem);
    parte(11, "Destinatário    : ", e.des);
    parte(16, "Resp pelo Frete : ", e.tom);
    imp.Imprime(sep, 21, 3);
    imp.Imprime(u8("Dados N. Fiscal :           N.Fiscal           Volumes           Peso            Valor da Nota"), 22, 3);
    imp.Imprime(traco, 23, 3);
    imp.Imprime(u8("Natureza: ") + e.natureza.left(10), 24, 3);
    imp.Imprime(u8("Espécie : ") + e.especie.left(10), 25, 3);
    // Invoices share rows 24 and 25 with the two labels at the left, which are cut to 10
    // characters so they stay short of column 62.
    int n = 24;
    for (const NotaDoEspelho &nf : e.notas) {
        if (n > 70)
            break;
        imp.Imprime(nf.notaFiscal, n, 62);
        valor(nf.volumes, n, 98, "#####00");
        valor(nf.peso, n, 130, "#####0.000");
        valor(nf.valor, n, 183);
        ++n;
    }
    // The 28 blanks that open this rule keep it off those labels when there are fewer than two
    // invoices. The totals come from the bill's own fields and are not summed from the rows above.
    imp.Imprime(traco, n, 3);
    valor(e.volumes, n + 1, 98, "#####00");
    valor(e.peso, n + 1, 130, "#####0.000");
    valor(e.valorDaNota, n + 1, 183);
    imp.Imprime(sep, n + 2, 3);
    imp.Imprime(u8("Fatura           :"), n + 3, 3);
    imp.Imprime(b19 + e.tom.razao, n + 3, 3);
    imp.Imprime(b19 + e.fatura + u8(" - ") + e.serieDaFatura, n + 4, 3);
    // A date that is not set drops its label as well; the others keep their columns.
    if (e.emissao.isValid())
        imp.Imprime(u8("Emissao: ") + data(e.emissao), n + 5, 3);
    if (e.vencimento.isValid())
        imp.Imprime(u8("Venc: ") + data(e.vencimento), n + 5, 55);
    if (e.liquidacao.isValid())
        imp.Imprime(u8("Pagto: ") + data(e.liquidacao), n + 5, 100);
    imp.Imprime(u8("Valor : "), n + 5, 141);
    valor(e.duplicata, n + 5, 183);
    imp.Imprime(sep, n + 6, 3);
    imp.Imprime(u8("Conhecimento     :"), n + 7, 3);
    imp.Imprime(b19 + e.conhecimento.left(8) + u8(" - ") + e.filialLancamento + u8(" - ") + e.cifFob, n + 7, 3);
    // Fills the right-hand column of charges, on the same rows as the details at the left, with
    // amounts at the column used for invoice values.
    const auto frete = [&](int linha, const char *rotulo, double v) {
        imp.Imprime(u8(rotulo), linha, 141);
        valor(v, linha, 183);
    };
    const QString recuo(19, u' ');
    frete(n + 7, "Frete Peso         : ", e.fretePeso);
    imp.Imprime(recuo + u8("Filial Destino  : ") + e.siglaDes, n + 8, 3);
    frete(n + 8, "Frete Percentual   : ", e.fretePercentual);
    imp.Imprime(recuo + u8("Emissao CTRC    : ") + data(e.emissao), n + 9, 3);
    frete(n + 9, "Frete Valor        : ", e.freteValor);
    if (e.previsao.isValid())
        imp.Imprime(recuo + u8("Data de Entrega : ") + data(e.previsao), n + 10, 3);
    frete(n + 10, "Peso Excedente     : ", e.pesoExcedente);
    imp.Imprime(recuo + u8("Emitido por     : ") + e.usuario, n + 11, 3);
    frete(n + 11, "Cat                : ", e.cat);
    imp.Imprime(recuo + u8("Tabela          : ") + e.tabela, n + 12, 3);
    frete(n + 12, "Despacho           : ", e.despacho);
    imp.Imprime(recuo + u8("Vigencia        : ") + e.vigencia, n + 13, 3);
    frete(n + 13, "Gris               : ", e.gris);
    imp.Imprime(recuo + u8("Rota            : ") + e.rota, n + 14, 3);
    frete(n + 14, "Pedagio            : ", e.pedagio);
    frete(n + 15, "Seguro             : ", e.seguro);
    imp.Imprime(recuo + u8("PesoCubado      : ") + QString::number(e.pesoCubado), n + 16, 3);
    frete(n + 17, "Taxas              : ", e.taxas);
    // u is the row of "Outros". A redispatch carrier takes row n + 18 for itself and pushes the
    // remaining charges down one: with three invoices n is 27, so the total lands on row 50, or on
    // 51 with a redispatch.
    int u = n + 18;
    if (!e.cnpjRedespacho.trimmed().isEmpty()) {
        imp.Imprime(recuo + u8("Redespacho      : ") + e.razaoRed, n + 18, 3);
        u = n + 19;
    }
    frete(u, "Outros             : ", e.outros);
    frete(u + 1, "Frete por N Fiscal : ", e.porNota);
    frete(u + 2, "Taxa de Coleta     : ", e.coleta);
    frete(u + 3, "Taxa de Entrega    : ", e.entrega);
    frete(u + 4, "Outros/ICMS/ISS    : ", e.icmsIss);
    frete(u + 5, "Total              : ", e.total);
    imp.Imprime(sep, u + 6, 3);
    // The first observation goes on the label's own row, to the right of it.
    int linha = u + 7;
    imp.Imprime(u8("Observações      :"), linha, 3);
    for (const QString &o : e.observacoes) {
        // Checked before writing, so a new page opens only when there is another observation to
        // put on it.
        if (linha > 70) {
            imp.NovaPagina();
            linha = 1;
        }
        imp.Imprime(b19 + o, linha, 3);
        ++linha;
    }
    // the rule closes below the last line written, the label's own when there is no observation
    if (e.observacoes.isEmpty())
        ++linha;
    imp.Imprime(sep, linha, 3);
    // The canvas was built over doc, and the return value is made before locals are destroyed, so
    // it is released first. imp still holds the raw pointer and must not print after this.
    canvas.reset();
    return doc;
}

} // namespace cv::service
