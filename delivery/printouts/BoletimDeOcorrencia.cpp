/*
 * Prints two 80-column documents about a delivery occurrence: the occurrence bulletin and the
 * notice of pending goods. Each public print function describes its form with a Layout and two
 * lambdas, one for the header and one for the closing lines, and passes them to a shared routine
 * that places the invoices, the occurrence and its history and breaks the pages. The job must
 * already be open on its first page, since nothing here opens or closes it. Positions are fixed
 * lines and columns, so moving a heading means changing the matching Layout too.
 */
#include "delivery/printouts/BoletimDeOcorrencia.h"

#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

#include <functional>

namespace cv::delivery {

namespace {

constexpr int UltimaLinhaDoHistorico = 53;
// Invoices fill a page to this line when more follow; the closing lines start at 54.
constexpr int UltimaLinhaDasNotas = 60;

QString regra() { return QString(80, u'-'); }

// Filled by position in the two calls, so the order of the fields matters. The columns must match
// the heading each form prints: in the bulletin, Emissao starts at 12 and Nota Fiscal at 25.
struct Layout {
    int primeiraNota;        // the line of the bill and its first invoice
    int colunaDaEmissao;
    int colunaDaNota;
    // When true, the occurrence code loses its padding before it is printed.
    bool codigoAparado;
};

// Pages of invoices: the header on each page (by `cabecalho`), the invoices from the bill's line;
// the occurrence block after the last one, on a page of its own when it would not reach its
// history before the closing lines.
int imprime(print::TextJob &job, const Layout &l, const DadosDoBoletim &d, const std::function<void()> &cabecalho,
            const std::function<void()> &fecho)
{
    int paginas = 1;
    cabecalho();
    int linha = l.primeiraNota;
    // The bill's number and date share the line of the first invoice and are repeated on each page
    // that carries invoices. A page opened just for the occurrence block doesn't get them.
    const auto linhaDoConhecimento = [&] {
        job.print(l.primeiraNota, 1, d.conhecimento);
        job.print(l.primeiraNota, l.colunaDaEmissao, d.dataDeEmissao.date().toString(QStringLiteral("dd/MM/yyyy")));
    };
    linhaDoConhecimento();
    for (const NotaDoBoletim &n : d.notas) {
        if (linha > UltimaLinhaDasNotas) {
            job.newPage();
            ++paginas;
            cabecalho();
            linhaDoConhecimento();
            linha = l.primeiraNota;
        }
        job.print(linha, l.colunaDaNota, n.notaFiscal);
        job.print(linha, 41, text::formatFloat(u"0", n.volumes));
        job.printRight(linha, 59, text::formatFloat(u"#####0.000", n.peso), print::RightEdge::EndsAt);
        job.printRight(linha, 80, text::formatFloat(u"###,##0.00", n.valorDaNota), print::RightEdge::EndsAt);
        ++linha;
    }
    // The bill's line is printed even without invoices; this step keeps the block's first rule
    // from landing on it.
    if (d.notas.isEmpty())
        ++linha;
    if (linha + 6 > UltimaLinhaDoHistorico) {
        job.newPage();
        ++paginas;
        cabecalho();
        linha = l.primeiraNota;
    }
    const QString codigo = l.codigoAparado ? d.codigoDaOcorrencia.trimmed() : d.codigoDaOcorrencia;
    job.print(linha, 1, regra());
    job.print(linha + 1, 1, QStringLiteral("DADOS DA OCORRENCIA"));
    job.print(linha + 2, 1, regra());
    // With a ten-character code the line comes to 15 + 10 + 3 + 50 = 78 columns, so the cut at 50
    // keeps it within the page.
    job.print(linha + 4, 1, QStringLiteral("OCORRENCIA N:  ") + codigo + QStringLiteral(" - ") + d.descricao.left(50));
    job.print(linha + 6, 1, QStringLiteral("HISTORICO: "));
    int h = linha + 7;
    for (const QString &texto : d.historico) {
        if (h > UltimaLinhaDoHistorico)
            break;
        job.print(h++, 1, texto.left(80));
    }
    // Runs once, on the last page only.
    fecho();
    return paginas;
}

// Joins the trimmed parts as in "RUA A, 10". Empty parts still leave the separators, so an address
// with nothing filled in prints as " , ".
QString parteEndereco(const ParteDoBoletim &p)
{
    return p.tipoDeEndereco.trimmed() + u' ' + p.endereco.trimmed() + QStringLiteral(", ") + p.numero.trimmed();
}

} // namespace

print::TextSettings ajustesDoBoletim(const QString &lancamento, bool aviso)
{
    print::TextSettings s;
    s.printer = print::PrinterModel::Epson;
    s.lines = 66;
    s.columns = 80;
    s.lpi = print::LinesPerInch::Seis;
    // The notice is printed in a narrower pitch than the bulletin; the page stays 66 lines by 80
    // columns for both, which the fixed positions below rely on.
    s.pitch = aviso ? print::Pitch::S12cpp : print::Pitch::S10cpp;
    s.useSpooler = true;
    s.testPort = false;
    s.title = QStringLiteral("Ocorrência NR ") + lancamento.trimmed();
    s.preview.enabled = true;
    s.preview.caption = QString::fromUtf8("Visualização do Boletim de Ocorrência");
    s.preview.zoom = -1;
    s.preview.showRead = false;
    return s;
}

int imprimeBoletim(print::TextJob &job, const EmissorDoBoletim &e, const DadosDoBoletim &d)
{
    // Runs again on each new page, so it may only print at fixed lines above 33, where the
    // invoices begin. The city comes from the bulletin's data but the state from the issuer.
    const auto cabecalho = [&] {
        job.print(2, 1, e.razaoSocial);
        job.print(2, 64, QStringLiteral("DATA : ") + text::dateTimeToStr(d.dataDaOcorrencia));
        job.print(3, 1, d.tipoDeEndereco.trimmed() + u' ' + d.endereco + QStringLiteral(", ") + d.numero);
        job.print(4, 1, d.cidade.trimmed() + QStringLiteral(" - ") + e.uf + QStringLiteral(" - ") + d.cep);
        job.print(5, 1, d.cnpj);
        job.print(7, 42, QStringLiteral("BOLETIM DE OCORRENCIA NR : ") + d.lancamento);
        job.print(8, 1, QStringLiteral("IMPRESSO PELO USUARIO ") + e.login.trimmed(), print::Bold);
        job.print(9, 1, regra());
        job.print(10, 1, QStringLiteral("DADOS DO REMETENTE"));
        job.print(11, 1, regra());
        const ParteDoBoletim &r = d.remetente;
        job.print(13, 1, r.razaoSocial.trimmed());
        job.print(14, 1, parteEndereco(r));
        job.print(15, 1, r.bairro.trimmed() + QStringLiteral(" - ") + r.cidade.trimmed() + QStringLiteral(" - ") + r.uf.trimmed()
                             + QStringLiteral(" - ") + r.cep.trimmed());
        job.print(16, 1, r.cnpj);
        job.print(18, 1, regra());
        job.print(19, 1, QStringLiteral("DADOS DO DESTINATARIO"));
        job.print(20, 1, regra());
        const ParteDoBoletim &t = d.destinatario;
        job.print(22, 1, t.razaoSocial.trimmed());
        job.print(23, 1, parteEndereco(t));
        job.print(24, 1, t.cidade.trimmed() + QStringLiteral(" - ") + t.bairro.trimmed() + QStringLiteral(" - ") + t.uf.trimmed()
                             + QStringLiteral(" - ") + t.cep.trimmed());
        job.print(25, 1, t.cnpj);
        job.print(27, 1, regra());
        job.print(28, 1, QStringLiteral("DADOS DO CONHECIMENTO / NOTA FISCAL"));
        job.print(29, 1, regra());
        job.print(31, 1, QStringLiteral("CTRC       Emissao      Nota Fiscal     Volumes        Peso        Valor da Nota"));
        job.print(32, 1, regra());
    };
    const auto fecho = [&] {
        job.print(54, 48, d.cidade.trimmed() + QStringLiteral(",    ") + text::dateToStr(e.hoje));
        // 33 dashes from column 48 end exactly at column 80.
        job.print(60, 48, QString(33, u'-'));
        job.print(61, 48, QStringLiteral("           ASSINATURA"));
    };
    return imprime(job, {33, 12, 25, false}, d, cabecalho, fecho);
}

int imprimeAvisoDePendencia(print::TextJob &job, const EmissorDoBoletim &e, const DadosDoBoletim &d)
{
    const auto cabecalho = [&] {
        job.print(2, 1, e.razaoSocial.left(35), print::Bold | print::Expanded);
        job.print(6, 7, QStringLiteral("(( AVISO DE MERCADORIA PENDENTE)) "), print::Bold | print::Expanded);
        job.print(10, 1, QStringLiteral("IMPRESSO POR : ") + e.login.trimmed());
        job.print(10, 40, QStringLiteral("DATA : ") + text::dateTimeToStr(d.dataDaOcorrencia));
        job.print(10, 68, d.lancamento);
        job.print(13, 1, QStringLiteral("REMETENTE    :"));
        job.print(14, 1, d.remetente.razaoSocial.trimmed());
        job.print(16, 1, QStringLiteral("DESTINATARIO :"));
        job.print(17, 1, d.destinatario.razaoSocial.trimmed());
        job.print(20, 1, QStringLiteral("Comunicamo-lhes que a(s) mercadoria(s) constante na(s) Nota(s) Fiscal(is),"));
        // The city is cut at 15 because the fixed words take 65 columns: 44 before it and 21
        // after, 80 in all.
        job.print(21, 1, QStringLiteral("encontra(m)-se pendendente(s) na unidade de ") + e.cidade.left(15) + QStringLiteral(" com a(s) seguinte(s)"));
        job.print(22, 1, QStringLiteral("irregularidade(s).:"));
        job.print(25, 1, regra());
        job.print(26, 1, QStringLiteral("CTRC          Emissao     Nota Fiscal   Volumes        Peso        Valor da Nota"));
        job.print(27, 1, regra());
    };
    const auto fecho = [&] {
        job.print(54, 1, QStringLiteral("S.A.C"));
        job.print(55, 1, QString::fromUtf8("Serviço de Atendimento ao Cliente"));
        job.print(58, 1, d.tipoDeEndereco.trimmed() + u' ' + d.endereco + QStringLiteral(", ") + d.numero + QStringLiteral(" - ")
                             + d.cidade.trimmed() + QStringLiteral(" - ") + e.uf);
    };
    return imprime(job, {28, 15, 27, true}, d, cabecalho, fecho);
}

} // namespace cv::delivery
