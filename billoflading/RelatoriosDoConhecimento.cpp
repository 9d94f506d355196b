#include "billoflading/RelatoriosDoConhecimento.h"

#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"

namespace cv::billoflading::relatorios {

namespace {

QString tracosDoRelatorio(int n) { return QString(n, QLatin1Char('-')); }

} // namespace

QDateTime inicioDoPeriodo(QDate inicio) { return QDateTime(inicio, QTime(0, 0)); }
QDateTime fimDoPeriodo(QDate fim) { return QDateTime(fim.addDays(1), QTime(0, 0)); }

print::TextSettings paginaDoRelatorio(int colunas, const QString &titulo)
{
    print::TextSettings s;
    s.lines = 66;
    s.columns = colunas;
    s.lpi = print::LinesPerInch::Seis;
    s.pitch = print::Pitch::S17cpp;
    s.useSpooler = true;
    s.testPort = false;
    s.title = titulo;
    s.preview.enabled = true;
    s.preview.zoom = -1;
    s.preview.look = print::PageLook::Striped;
    s.preview.caption = titulo;
    return s;
}

void ImprimeCtrcCancelados(print::TextJob &job, const CabecalhoDosCancelados &cab, const QList<CtrcCancelado> &ctrcs,
                           const std::function<void()> &passo)
{
    const QString cancelados = QStringLiteral("- CONHECIMENTO(S) CANCELADO(S)");
    int pagina = 0;
    int linha = 1;
    bool comCabecalho = false;
    bool quebraPendente = false;   // the page is full; the next write starts another
    QString filialAtual;
    int contaFilial = 0, contaGeral = 0;

    const auto novaPagina = [&] {
        if (quebraPendente) {
            job.newPage();
            quebraPendente = false;
            linha = 1;
        }
    };
    const auto cabecalho = [&](const QString &filial) {
        novaPagina();
        ++pagina;
        job.print(1, 1, cab.dataHora.left(20));
        job.printCentered(1, 75, QStringLiteral("RELATORIO CONHECIMENTOS CANCELADOS PELA FILIAL: ") + cab.filialEscolhida);
        job.printRight(1, 135, QStringLiteral("Pagina: ") + QString::number(pagina), print::RightEdge::EndsAt);
        job.printCentered(2, 75, QStringLiteral("PERIODO: ") + text::dateToStr(cab.inicio) + QStringLiteral(" A ") + text::dateToStr(cab.fim));
        job.print(4, 1, tracosDoRelatorio(134));
        job.print(5, 1, QStringLiteral("CONHECIMENTO   SERIE      EMISSAO      REMETENTE                                           DESTINATARIO"));
        job.print(6, 1, tracosDoRelatorio(134));
        job.print(7, 1, QStringLiteral("Filial: ") + filial);
        filialAtual = filial;
        comCabecalho = true;
        linha = 8;
    };
    const auto quebraSePassou = [&] {
        if (linha > 60) {
            quebraPendente = true;
            comCabecalho = false;
        }
    };

    for (int i = 0; i < ctrcs.size(); ++i) {
        const CtrcCancelado &c = ctrcs.at(i);
        if (!comCabecalho) {
            cabecalho(c.filialLancamento);
        } else if (c.filialLancamento != filialAtual) {
            job.print(linha, 1, QStringLiteral("Filial: ") + c.filialLancamento);
            ++linha;
            filialAtual = c.filialLancamento;
        }
        job.print(linha, 1, c.conhecimento);
        job.print(linha, 16, c.serie);
        job.print(linha, 27, text::dateTimeToStr(c.emissao));
        job.print(linha, 40, c.remetente.left(40));
        job.print(linha, 92, c.destinatario.left(40));
        ++linha;
        ++contaFilial;
        if (passo)
            passo();
        if (i + 1 < ctrcs.size() && ctrcs.at(i + 1).filialLancamento == filialAtual) {
            quebraSePassou();
            continue;
        }
        job.print(linha, 1, tracosDoRelatorio(134));
        ++linha;
        job.print(linha, 1, QStringLiteral("TOTAL DA FILIAL ") + filialAtual);
        job.printNumber(linha, 30, QStringLiteral("####"), contaFilial);
        job.print(linha, 38, cancelados);
        linha += 2;
        contaGeral += contaFilial;
        contaFilial = 0;
        quebraSePassou();
    }
    if (!cab.todasAsFiliais)
        return;
    novaPagina();
    job.print(linha, 1, tracosDoRelatorio(134));
    job.print(linha + 1, 1, QStringLiteral("TOTAL GERAL "));
    job.printNumber(linha + 1, 30, QStringLiteral("####"), contaGeral);
    job.print(linha + 1, 38, cancelados);
}

} // namespace cv::billoflading::relatorios
