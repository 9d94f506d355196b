/*
 * Shows the invoices of the bill under the cursor of a dataset that belongs to the opener, with
 * their volumes, weight and value summed below the grid. The constructor prepares the query, the
 * grid and the buttons but does not open the query; abre() does that after copying the key of the
 * current bill into its parameters. The navigator buttons move the opener's own cursor and call
 * abre() again, so that dataset is shared state and must outlive the window. The store version
 * differs only by a flag given to the protected constructor.
 */
#include "delivery/lists/DetalhesCnh.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "shell/ConsultaComum.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::delivery {

namespace {

// Both queries take the same two parameters, so abre() fills them without knowing which one is in
// use. The join is an inner one: an invoice whose cnpj has no client row does not appear and is
// not summed. The grid and the aggregates find their fields by name, so Volumes, Peso and
// ValorDaNota have to stay in both selects.
constexpr auto SqlDetalhesCnh =
    "select Cliente.Cnpj, RazaoSocial, NotaFiscal, SerieDaNota, Servico, Volumes, Peso, ValorDaNota, Conteudo from "
    "conhecimentonotafiscal, cliente where cliente.cnpj=conhecimentonotafiscal.cnpj and filiallancamento=:filiallancamento and "
    "controle=:controle";
constexpr auto SqlDetalhesLoja =
    "select Cliente.Cnpj, NumeroDaLoja,Fantasia, RazaoSocial, NotaFiscal, SerieDaNota, Servico, Volumes, Peso, ValorDaNota, "
    "Conteudo from conhecimentonotafiscal, cliente where cliente.cnpj=conhecimentonotafiscal.cnpj and "
    "filiallancamento=:filiallancamento and controle=:controle";

// Odd records (the first, the third...) on light grey, the text two pixels from the left edge.
class LinhasAlternadas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base paint is not called, so what is not drawn here, such as an icon or a focus frame,
    // does not show.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = option;
        // Fills o.text and the rest of the option from the model; without it the cell would be
        // painted with no text.
        initStyleOption(&o, index);
        const bool selecionada = o.state & QStyle::State_Selected;
        // Selection wins over the striping. Rows count from zero, so rows 0 and 2 are grey and row
        // 1 takes the palette's base colour.
        const QColor fundo = selecionada ? o.palette.highlight().color()
                             : index.row() % 2 == 0 ? QColor(233, 233, 233)
                                                    : o.palette.base().color();
        p->fillRect(o.rect, fundo);
        p->setPen(selecionada ? o.palette.highlightedText().color() : o.palette.text().color());
        // The alignment is fixed, so numbers are drawn on the left as well, whatever the model
        // says about alignment.
        p->drawText(o.rect.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, o.text);
    }
};

// The label is made without a parent; it gets one when its layout joins the dialog's, and is
// destroyed with the dialog.
QLabel *total(const char *nome)
{
    auto *l = new QLabel;
    l->setObjectName(QLatin1String(nome));
    l->setMinimumWidth(100);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("border: 1px solid #9a9a9a; background: white; padding: 2px;"));
    return l;
}

} // namespace

// Joins the parts as they come, without trimming or padding, so the caller passes them ready for
// display.
QString tituloDosDetalhes(const QString &filial, const QString &serie, const QString &numero, const QString &filialLancamento,
                          const QString &conhecimento)
{
    return QStringLiteral("R.E. [") + filial + QStringLiteral("] ") + serie + u'-' + numero + QStringLiteral(" => Conhecimento [")
           + filialLancamento + QStringLiteral("] ") + conhecimento;
}

TForm_DetalhesCnh::TForm_DetalhesCnh(data::ClientDataSet *conhecimentos, remote::ConnectionBroker *broker, QWidget *parent)
    : TForm_DetalhesCnh(conhecimentos, broker, false, parent)
{
}

TForm_DetalhesCnh::TForm_DetalhesCnh(data::ClientDataSet *conhecimentos, remote::ConnectionBroker *broker, bool loja, QWidget *parent)
    : QDialog(parent), m_conhecimentos(conhecimentos)
{
    setObjectName(loja ? QStringLiteral("Form_DetalhesLoja") : QStringLiteral("Form_DetalhesCnh"));
    setWindowTitle(loja ? QStringLiteral("Detalhes da Loja") : QStringLiteral("Detalhes do conhecimento"));
    ClientDataSet_CnhNotaFiscal = new data::ClientDataSet(this);
    ClientDataSet_CnhNotaFiscal->setObjectName(QStringLiteral("ClientDataSet_CnhNotaFiscal"));
    ClientDataSet_CnhNotaFiscal->setRemoteServer(broker);
    ClientDataSet_CnhNotaFiscal->setProviderName(QStringLiteral("DatasetProvider_Geral"));
    ClientDataSet_CnhNotaFiscal->setCommandText(QString::fromUtf8(loja ? SqlDetalhesLoja : SqlDetalhesCnh));
    // mostraTotais() asks for these sums by name, so a rename has to be made in both places.
    ClientDataSet_CnhNotaFiscal->addAggregate({QStringLiteral("TotalPeso"), QStringLiteral("SUM(Peso)"), QStringLiteral(",#0.000")});
    ClientDataSet_CnhNotaFiscal->addAggregate({QStringLiteral("TotalVolumes"), QStringLiteral("SUM(Volumes)"), QStringLiteral("#0")});
    ClientDataSet_CnhNotaFiscal->addAggregate(
        {QStringLiteral("TotalValorDaNota"), QStringLiteral("SUM(ValorDaNota)"), QStringLiteral(",#0.00")});

    auto *raiz = new QVBoxLayout(this);
    QList<data::DataSetModel::Column> colunas;
    if (loja)
        colunas = {{QStringLiteral("NumeroDaLoja"), QStringLiteral("Loja"), 80, {}},
                   {QStringLiteral("Fantasia"), QStringLiteral("Fantasia"), 220, {}}};
    else
        colunas = {{QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 140, {}},
                   {QStringLiteral("RazaoSocial"), QString::fromUtf8("Razão Social"), 260, {}}};
    colunas += {{QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 100, {}},
                {QStringLiteral("SerieDaNota"), QString::fromUtf8("Série"), 50, {}},
                {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 70, {}},
                {QStringLiteral("Peso"), QStringLiteral("Peso"), 90, QStringLiteral(",#0.000")},
                {QStringLiteral("ValorDaNota"), QStringLiteral("Valor da Nota"), 110, QStringLiteral(",#0.00")}};
    DBGrid_NotaFiscal = shell::CriaGradeConsulta(this, ClientDataSet_CnhNotaFiscal, colunas, QStringLiteral("DBGrid_NotaFiscal"));
    // The view does not take ownership of a delegate; the grid as its parent is what frees it.
    DBGrid_NotaFiscal->setItemDelegate(new LinhasAlternadas(DBGrid_NotaFiscal));
    raiz->addWidget(DBGrid_NotaFiscal, 1);

    auto *totais = new QHBoxLayout;
    totais->addWidget(new QLabel(QStringLiteral("Totais")));
    Label_TotalVolumes = total("Label_TotalVolumes");
    Label_TotalPeso = total("Label_TotalPeso");
    Label_TotalValorDaNota = total("Label_TotalValorDaNota");
    totais->addWidget(Label_TotalVolumes);
    totais->addWidget(Label_TotalPeso);
    totais->addWidget(Label_TotalValorDaNota);
    totais->addStretch();
    raiz->addLayout(totais);

    auto *barra = new QHBoxLayout;
    barra->addWidget(new QLabel(loja ? QStringLiteral("Paginar NF do Manifesto ->") : QStringLiteral("Paginar NF da R.E ->")));
    const char *nomes[] = {"|<", "<", ">", ">|"};
    // The button's index is the movement code given to pagina(), so the order of nomes must match
    // its switch: "|<" sends 0 and ">|" sends 3.
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QLatin1String(nomes[i]));
        // A dialog button with auto-default becomes the default one while it has focus; switched
        // off, Enter stays with Fechar.
        b->setAutoDefault(false);
        b->setMaximumWidth(40);
        connect(b, &QPushButton::clicked, this, [this, i] { pagina(i); });
        barra->addWidget(b);
    }
    barra->addStretch();
    auto *fechar = new QPushButton(QStringLiteral("Fechar"));
    fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    fechar->setDefault(true);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    barra->addWidget(fechar);
    raiz->addLayout(barra);
    resize(loja ? 760 : 780, 380);
}

// Closing first matters when there is no current bill: the grid is then left empty instead of
// keeping the invoices of the previous one.
void TForm_DetalhesCnh::abre()
{
    ClientDataSet_CnhNotaFiscal->close();
    if (m_conhecimentos && m_conhecimentos->active() && !m_conhecimentos->isEmpty()) {
        // The parameters are set before open(), which runs the query with them. Both key fields
        // are needed to pick out one bill.
        ClientDataSet_CnhNotaFiscal->setParam(QStringLiteral("filiallancamento"),
                                              m_conhecimentos->fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed());
        ClientDataSet_CnhNotaFiscal->setParam(QStringLiteral("controle"),
                                              m_conhecimentos->fieldByName(QStringLiteral("Controle"))->asString().trimmed());
        ClientDataSet_CnhNotaFiscal->open();
    }
    // Runs even when nothing was opened, so that the totals fall back to zero together with the
    // empty grid.
    mostraTotais();
}

// Moves the cursor of the opener's dataset, not a copy, so the opener stays on the bill reached
// here after the window closes. Any code other than 0, 1 or 2 goes to the last bill.
void TForm_DetalhesCnh::pagina(int movimento)
{
    if (!m_conhecimentos || !m_conhecimentos->active())
        return;
    switch (movimento) {
    case 0: m_conhecimentos->first(); break;
    case 1: m_conhecimentos->prior(); break;
    case 2: m_conhecimentos->next(); break;
    default: m_conhecimentos->last(); break;
    }
    abre();
}

// The aggregates are read only while the dataset is open; closed, each total is 0. The masks for
// weight and value repeat those of the grid columns, three and two decimals, and should change
// together with them.
void TForm_DetalhesCnh::mostraTotais()
{
    const bool aberto = ClientDataSet_CnhNotaFiscal->active();
    const auto valor = [&](const char *nome) {
        return aberto ? ClientDataSet_CnhNotaFiscal->aggregateValue(QLatin1String(nome)).toDouble() : 0.0;
    };
    Label_TotalVolumes->setText(text::formatFloat(u"#0", valor("TotalVolumes")));
    Label_TotalPeso->setText(text::formatFloat(u",#0.000", valor("TotalPeso")));
    Label_TotalValorDaNota->setText(text::formatFloat(u",#0.00", valor("TotalValorDaNota")));
}

// Passing true is the whole difference; loading, paging and totals are inherited.
TForm_DetalhesLoja::TForm_DetalhesLoja(data::ClientDataSet *conhecimentos, remote::ConnectionBroker *broker, QWidget *parent)
    : TForm_DetalhesCnh(conhecimentos, broker, true, parent)
{
}

} // namespace cv::delivery
