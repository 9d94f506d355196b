/*
 * Turns a period and a quantity into pages of address labels. The form checks the quantity, runs
 * the ranking statement over `m_licenca`, copies the rows into plain structs and hands that list
 * to the page function, which uses no widget or data set. The page function walks the list in
 * pairs, and the drawing helper adds the text of one label to the page currently open on the
 * canvas. Positions stay in the old device units until the rectangle of each text is built, so a
 * layout change is made in those units.
 */
#include "sales/informativos/EtiquetasDoRanking.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/campaigns/ApoioDasTelas.h"
#include "sales/informativos/Consultas.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>

namespace cv::sales {

namespace {

namespace sqlEtq = informativos;

// The literals are UTF-8, so an accented letter is more than one byte; QLatin1String would show
// each byte as its own character.
QString le(const char *t) { return QString::fromUtf8(t); }

// The old screen's device units: 1/144 inch.
constexpr double kUnidadeMm = 25.4 / 144.0;
// One label is 6 lines of 24 units, 144 units or one inch. The right label starts at 420 units,
// about 74.1 mm from the left edge.
constexpr int kAlturaDaLinha = 24, kXDaDireita = 420, kLinhasPorEtiqueta = 6, kFileirasPorPagina = 13;

// `xDoUf`: the state's column, which the old screen did not shift with the label (245 and 609).
void desenhaEtiqueta(print::Canvas &c, const EtiquetaDoRanking &e, int x, int xDoUf, int primeira)
{
    const auto texto = [&](int dx, int linha, const QString &t) {
        print::PageItem i;
        i.kind = print::PageItem::Kind::Text;
        // a long text is cut where the next label or the state begins, never printed over them
        const int ate = (linha == 2 && dx == 0) ? xDoUf : (x == 0 ? kXDaDireita : kXDaDireita * 2);
        i.rectMm = QRectF((x + dx) * kUnidadeMm, (primeira + linha) * kAlturaDaLinha * kUnidadeMm, (ate - x - dx) * kUnidadeMm,
                          kAlturaDaLinha * kUnidadeMm);
        i.clip = true;
        i.text = t;
        i.font.family = QStringLiteral("Roman 17cpi");
        i.font.pointSize = 10;
        i.name = QStringLiteral("Etiqueta");
        c.page().items.append(i);
    };
    texto(0, 0, e.razaoSocial);
    texto(0, 1, e.tipoDeEndereco + QStringLiteral("  ") + e.endereco + QStringLiteral(", ") + e.numero);
    texto(0, 2, e.cidade);
    // `texto` adds `x` back, so subtracting it here leaves the state at the absolute column: 609 -
    // 420 = 189 units into the right label, against 245 in the left one.
    texto(xDoUf - x, 2, e.uf);
    texto(0, 3, e.cep);
    texto(105, 3, e.contato);
}


} // namespace

print::PageDocument paginasDasEtiquetasDoRanking(const QList<EtiquetaDoRanking> &linhas, int quantidade)
{
    print::PageSetup setup = print::PageSetup::a4();
    setup.marginsMm = {0, 0, 0, 0};
    setup.title = le("Etiquetas");
    // A negative quantity counts as zero and one larger than the list stops at its end, so the
    // indexing below stays in range.
    const int total = int(qMin<qsizetype>(qMax(quantidade, 0), linhas.size()));
    return print::drawPages(setup, [&](print::Canvas &c) {
        for (int i = 0, fileira = 0; i < total; i += 2, ++fileira) {
            // `fileira` reaches 13 when `i` is 26, so a page takes 26 labels and the 27th opens
            // the next one. The break is tested before drawing, so exactly 26 labels leave no
            // blank page behind.
            if (fileira == kFileirasPorPagina) {
                c.newPage();
                fileira = 0;
            }
            desenhaEtiqueta(c, linhas[i], 0, 245, fileira * kLinhasPorEtiqueta);
            // With an odd total the last row has a left label only: for 5 labels, `i` is 4 and
            // there is no index 5 to read.
            if (i + 1 < total)
                desenhaEtiqueta(c, linhas[i + 1], kXDaDireita, 609, fileira * kLinhasPorEtiqueta);
        }
    });
}

TForm_Etiqueta::TForm_Etiqueta(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(QLatin1String(sqlEtq::TelaEtiqueta), le("Impressão de Etiquetas com Base no Ranking"), parent),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    QFormLayout *f = criterios();
    DateTimePicker_Inicial = novaData("DateTimePicker_Inicial");
    DateTimePicker_Inicial->setDate(QDate::currentDate().addDays(-30));
    f->addRow(le("Data Inicial"), DateTimePicker_Inicial);
    DateTimePicker_Final = novaData("DateTimePicker_Final");
    f->addRow(le("Data Final"), DateTimePicker_Final);
    Edit_Quantidade = new QLineEdit(this);
    Edit_Quantidade->setObjectName(QStringLiteral("Edit_Quantidade"));
    // a whole number, bound as the statement's limit: never text spliced into it
    Edit_Quantidade->setValidator(new QIntValidator(0, 99999, Edit_Quantidade));
    f->addRow(le("Quantidade"), Edit_Quantidade);
}

std::optional<print::PageDocument> TForm_Etiqueta::MontaRelatorio()
{
    bool inteiro = false;
    const int quantidade = Edit_Quantidade->text().trimmed().toInt(&inteiro);
    // The validator still lets the field be empty or hold 0. `toInt` reports failure for empty
    // text and the second test catches 0.
    if (!inteiro || quantidade <= 0) {
        // the old screen sent the text and let the statement fail; nothing printed either way
        ui::showMessage(le("Digite uma Quantidade de Etiqueta Correta..."));
        Edit_Quantidade->setFocus();
        return std::nullopt;
    }
    data::ClientDataSet ds;
    ds.setRemoteServer(m_licenca);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    const QList<data::Param> params{
        data::Param{QStringLiteral("Inicial"), QDateTime(DateTimePicker_Inicial->date(), QTime(0, 0)), data::FieldType::DateTime},
        // the last day whole
        data::Param{QStringLiteral("Final"), QDateTime(DateTimePicker_Final->date().addDays(1), QTime(0, 0)), data::FieldType::DateTime},
        data::Param{QStringLiteral("Quantidade"), quantidade, data::FieldType::Integer}};
    if (!abre(&ds, QLatin1String(sqlEtq::RankingDasEtiquetas), params, le("Aguarde...Pesquisando Clientes")))
        return std::nullopt;
    if (ds.isEmpty()) {
        semResultado(le("Não há Dados a serem Impresso"));
        return std::nullopt;
    }
    QList<EtiquetaDoRanking> linhas;
    for (ds.first(); !ds.eof(); ds.next())
        linhas << EtiquetaDoRanking{textoDoCampo(&ds, "RazaoSocial"), textoDoCampo(&ds, "TipoDeEndereco"), textoDoCampo(&ds, "Endereco"), textoDoCampo(&ds, "Numero"),
                                    textoDoCampo(&ds, "Cidade"),      textoDoCampo(&ds, "Uf"),             textoDoCampo(&ds, "Cep"),      textoDoCampo(&ds, "Contato")};
    // The quantity is applied again here, so the pages hold to it whatever number of rows came
    // back.
    return paginasDasEtiquetasDoRanking(linhas, quantidade);
}

} // namespace cv::sales
