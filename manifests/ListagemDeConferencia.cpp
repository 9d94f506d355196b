/*
 * Lays out the check listing of one manifest on a fixed text grid. The page settings have to be in
 * the job before printing starts, because the foot of the page is worked out from the job's line
 * count. The print routine then walks the bills once: a heading on top of the page, one line per
 * bill below it, and running sums of weight and volumes that end up at the foot. Columns are
 * absolute positions, so heading, bill lines and totals line up only as long as their numbers are
 * changed together.
 */
#include "manifests/ListagemDeConferencia.h"

#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace cv::manifests {

void ajustaListagemDeConferencia(print::TextSettings &s, bool visualizar)
{
    s.printer = print::PrinterModel::Epson;
    s.useSpooler = true;
    s.testPort = false;
    s.lines = 66;
    // The centre column 80 and the right edge 156 used below assume this width, so they change
    // with it.
    s.columns = 160;
    s.lpi = print::LinesPerInch::Seis;
    s.pitch = print::Pitch::S20cpp;
    s.title = QString::fromUtf8("Listagem para Conferência de Manifesto");
    s.preview.enabled = visualizar;
    s.preview.zoom = -1;
    s.preview.caption = QString::fromUtf8("Visualização do Relatório de Manifesto de Viagem");
    s.preview.showRead = false;
}

namespace {

constexpr int PrimeiraLinhaDaConferencia = 11;
constexpr int CentroDaConferencia = 80;
constexpr int FimDaConferencia = 156;
constexpr int ColunaDoPesoConferido = 119;
constexpr int ColunaDosVolumesConferidos = 137;

// Started at column 4, the 154 dashes end at column 157, as do the 18 underscores that each bill
// line starts at column 140.
QString tracadoDaConferencia() { return QString(154, u'-'); }

void cabecalhoDaConferencia(print::TextJob &job, const CabecalhoDaConferencia &c, int pagina, const QDateTime &emissao)
{
    using print::RightEdge;
    job.print(1, 4, c.razaoSocial + QStringLiteral(" - ") + c.sigla);
    job.printCentered(1, CentroDaConferencia, QStringLiteral("Listagem de Conferencia do Manifesto"));
    job.printRight(1, FimDaConferencia, QStringLiteral("Pagina: ") + text::formatFloat(u"##0", pagina), RightEdge::EndsAt);
    job.printRight(2, FimDaConferencia, QStringLiteral("Emissao: ") + text::dateTimeToStr(emissao), RightEdge::EndsAt);
    job.printCentered(2, CentroDaConferencia, QStringLiteral("Manifesto: ") + c.manifesto, print::Cpi10);
    job.printCentered(3, CentroDaConferencia,
                      QStringLiteral("Origem: ") + c.siglaOrigem.trimmed() + QStringLiteral("  Destino: ") + c.siglaDestino.trimmed());
    job.printCentered(4, CentroDaConferencia, QStringLiteral("Emissao do manifesto: ") + c.emissao);
    job.printCentered(5, CentroDaConferencia, QStringLiteral("Previsao de chegada: ") + c.previsaoDeChegada);
    job.printCentered(6, CentroDaConferencia, QStringLiteral("Motorista: ") + c.motorista.trimmed());
    job.printCentered(7, CentroDaConferencia, QStringLiteral("Veiculo placa: ") + c.placa.trimmed());
    job.print(8, 4, tracadoDaConferencia());
    job.print(9, 4,
              QStringLiteral("Conhecimento       Remetente               Destinatario            Cidade / Setor [Grupo]                "
                             "       Peso  Nota       Vols.  Obs.              "));
    job.print(10, 4, tracadoDaConferencia());
}

// Names are cut to fit the gap before the next column: the sender takes at most 22 characters,
// columns 23 to 44, and the recipient starts at 47.
void linhaDaConferencia(print::TextJob &job, int l, const ConhecimentoDaConferencia &c)
{
    using print::RightEdge;
    // At most 5 + 1 + 8 = 14 characters, columns 4 to 17. Cutting the number from the left keeps
    // its last digits: "0001234567" prints as "01234567".
    job.print(l, 4, c.filial.left(5) + QStringLiteral("-") + c.conhecimento.trimmed().right(8));
    job.print(l, 19, c.cifFob.left(1));
    job.print(l, 23, c.remetente.trimmed().left(22));
    job.print(l, 47, c.destinatario.trimmed().left(22));
    job.print(l, 71, c.cidade.trimmed().left(10));
    job.print(l, 82, QStringLiteral("/"));
    const QString grupo = c.grupo.trimmed();
    // The group, when there is one, replaces the sector. A sector reaches column 100 at most, a
    // bracketed group column 110, both short of the weight that ends at 119.
    if (grupo.isEmpty())
        job.print(l, 84, c.setor.trimmed().left(17));
    else
        job.print(l, 95, QStringLiteral("[") + grupo.left(14) + QStringLiteral("]"));
    job.printRight(l, ColunaDoPesoConferido, text::formatFloat(u",#0", c.peso), RightEdge::EndsAt);
    job.print(l, 122, c.notaFiscal.trimmed());
    job.printRight(l, ColunaDosVolumesConferidos, text::formatFloat(u",#0", c.volumes), RightEdge::EndsAt);
    job.print(l, 140, QStringLiteral("__________________"));
}

} // namespace

void imprimeConferenciaDoManifesto(print::TextJob &job, const CabecalhoDaConferencia &cab,
                                   const QList<ConhecimentoDaConferencia> &conhecimentos, const QDateTime &emissao,
                                   bool primeiraDoRelatorio)
{
    const int ultima = job.settings().lines - 4;  // 62: the dashed line, then the totals
    if (!primeiraDoRelatorio)
        job.newPage();
    int pagina = 1;
    cabecalhoDaConferencia(job, cab, pagina, emissao);
    int linha = PrimeiraLinhaDaConferencia;
    double peso = 0, volumes = 0;
    // With no bills the loop is skipped and the page still gets its heading and zero totals.
    for (qsizetype i = 0; i < conhecimentos.size(); ++i) {
        if (linha >= ultima) {
            job.newPage();
            cabecalhoDaConferencia(job, cab, ++pagina, emissao);
            linha = PrimeiraLinhaDaConferencia;
        }
        linhaDaConferencia(job, linha, conhecimentos.at(i));
        // The sums keep the fractions that the bill lines round away: three bills of 10.4 print as
        // 10 each and total 31.
        peso += conhecimentos.at(i).peso;
        volumes += conhecimentos.at(i).volumes;
        ++linha;
        if (linha >= ultima)
            job.print(linha, 4, tracadoDaConferencia());
    }
    // the totals stand at the foot of the last page however few bills it holds
    job.print(ultima, 4, tracadoDaConferencia());
    job.print(ultima + 1, 4, QStringLiteral("Total Geral"));
    job.printRight(ultima + 1, ColunaDoPesoConferido, text::formatFloat(u",#0", peso), print::RightEdge::EndsAt);
    job.printRight(ultima + 1, ColunaDosVolumesConferidos, text::formatFloat(u",#0", volumes), print::RightEdge::EndsAt);
}

} // namespace cv::manifests
