/*
 * Shows the invoices of one bill in a modal dialog with their weight, volume and value totals, and
 * pages through the caller's bills without closing. AbreNotas is the one loading path: it reopens
 * the query for a branch and control number, then has the totals recomputed. The pager moves the
 * caller's own dataset, not a copy, after which segueOChamador reads the new current row and calls
 * AbreNotas again. The constructor loads nothing, so the opener calls AbreNotas before mostra.
 */
#include "manifests/DetalhesNF.h"

#include "manifests/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::manifests {

namespace {

// Draws each cell itself: the row's colour, then the text two pixels in, at the cell's top.
class PinturaDasNotas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        const QPalette &paleta = opcao.palette;
        // The model counts rows from 0 and corDaLinha counts records from 1, hence the + 1: row 0
        // is record 1 and comes out grey, row 1 is record 2 and keeps the base colour. The fill
        // goes before the text, which it would otherwise cover.
        p->fillRect(opcao.rect, TForm_DetalhesNF::corDaLinha(indice.row() + 1, paleta.color(QPalette::Base)));
        p->setPen(paleta.color(QPalette::Text));
        p->drawText(opcao.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, indice.data(Qt::DisplayRole).toString());
    }
};

QLabel *totalDasNotas(const char *nome)
{
    auto *l = new QLabel(QStringLiteral("0"));
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

} // namespace

QColor TForm_DetalhesNF::corDaLinha(int numeroDoRegistro, const QColor &janela)
{
    return numeroDoRegistro % 2 == 1 ? QColor(0xE9, 0xE9, 0xE9) : janela;
}

TForm_DetalhesNF::TForm_DetalhesNF(data::ClientDataSet *contasDoChamador, remote::ConnectionBroker *operacional, QWidget *parent)
    : QDialog(parent), m_chamador(contasDoChamador)
{
    setObjectName(QStringLiteral("Form_DetalhesNF"));
    setWindowTitle(QStringLiteral("Detalhes do Nota Fiscal"));
    ClientDataSet_Notas = new data::ClientDataSet(this);
    ClientDataSet_Notas->setObjectName(QStringLiteral("ClientDataSet_Notas"));
    ClientDataSet_Notas->setRemoteServer(registers::conexao(operacional, registers::Servidor::Operacional));
    ClientDataSet_Notas->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Notas->setCommandText(QString::fromUtf8(consulta::NotasDoConhecimento));

    auto *v = new QVBoxLayout(this);
    // Weight, value and volumes are not columns here; they reach the screen only through the
    // totals below the grid.
    DBGrid_Notas = registers::novaGrade(this, "DBGrid_Notas", ClientDataSet_Notas,
                                        {{QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 140, {}},
                                         {QStringLiteral("RazaoSocial"), QString::fromUtf8("Razão Social"), 260, {}},
                                         {QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 90, {}},
                                         {QStringLiteral("SerieDaNota"), QString::fromUtf8("Série"), 50, {}}},
                                        registers::LinhaAtual::PelaSelecao);
    // The view does not take ownership of a delegate, so the grid is made its parent and deletes
    // it.
    DBGrid_Notas->setItemDelegate(new PinturaDasNotas(DBGrid_Notas));
    v->addWidget(DBGrid_Notas);
    auto *totais = new QHBoxLayout;
    v->addLayout(totais);
    Label_TotalPeso = totalDasNotas("Label_TotalPeso");
    Label_TotalVolumes = totalDasNotas("Label_TotalVolumes");
    Label_TotalValorDaNota = totalDasNotas("Label_TotalValorDaNota");
    totais->addWidget(new QLabel(QStringLiteral("Totais:")));
    totais->addWidget(new QLabel(QStringLiteral("Peso")));
    totais->addWidget(Label_TotalPeso);
    totais->addWidget(new QLabel(QStringLiteral("Volume(s)")));
    totais->addWidget(Label_TotalVolumes);
    totais->addWidget(new QLabel(QStringLiteral("Valor")));
    totais->addWidget(Label_TotalValorDaNota);
    totais->addStretch();
    auto *baixo = new QHBoxLayout;
    v->addLayout(baixo);
    baixo->addWidget(new QLabel(QStringLiteral("Paginar NF do Manifesto ->")));
    // with no list to follow the navigator stands over an empty one, inactive
    data::ClientDataSet *paginado = contasDoChamador ? contasDoChamador : new data::ClientDataSet(this);
    DBNavigator_Paginar = new ui::DataNavigator(paginado, ui::DataNavigator::First | ui::DataNavigator::Prior |
                                                                      ui::DataNavigator::Next | ui::DataNavigator::Last,
                                                this);
    DBNavigator_Paginar->setObjectName(QStringLiteral("DBNavigator_Paginar"));
    DBNavigator_Paginar->setEnabled(contasDoChamador != nullptr);
    baixo->addWidget(DBNavigator_Paginar);
    baixo->addStretch();
    BitBtn_Fechar = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn_Fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    BitBtn_Fechar->setDefault(true);
    baixo->addWidget(BitBtn_Fechar);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    // Without a list no handler is installed, so m_chamador is not null inside one. The dialog
    // keeps a plain pointer, so the caller's dataset has to outlive it.
    if (contasDoChamador)
        for (auto b : {ui::DataNavigator::First, ui::DataNavigator::Prior, ui::DataNavigator::Next, ui::DataNavigator::Last})
            DBNavigator_Paginar->setAction(b, [this, b] {
                // The opener's cursor itself moves, so on closing its dataset stands on the bill
                // last paged to.
                data::ClientDataSet *c = m_chamador;
                if (b == ui::DataNavigator::First)
                    c->first();
                else if (b == ui::DataNavigator::Prior)
                    c->prior();
                else if (b == ui::DataNavigator::Next)
                    c->next();
                else
                    c->last();
                segueOChamador();
            });
    resize(640, 360);
}

void TForm_DetalhesNF::segueOChamador()
{
    // With no current bill there is no key to read; the invoices already shown stay as they are.
    if (!m_chamador || !m_chamador->active() || m_chamador->isEmpty())
        return;
    AbreNotas(m_chamador->fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed(),
              m_chamador->fieldByName(QStringLiteral("Controle"))->asString().trimmed());
}

void TForm_DetalhesNF::AbreNotas(const QString &filialLancamento, const QString &controle)
{
    // The dataset is closed first so that the open below runs the query again with the new key
    // instead of keeping the previous bill's rows.
    ClientDataSet_Notas->close();
    ClientDataSet_Notas->setParam(QStringLiteral("filiallancamento"), filialLancamento);
    ClientDataSet_Notas->setParam(QStringLiteral("controle"), controle);
    ClientDataSet_Notas->open();
    // The formats are applied after each open, when the fields are there to be found, and a result
    // without the column is let through.
    if (auto *f = ClientDataSet_Notas->findField(QStringLiteral("Peso")))
        f->setDisplayFormat(QStringLiteral("###,##0.000"));
    if (auto *f = ClientDataSet_Notas->findField(QStringLiteral("ValorDaNota")))
        f->setDisplayFormat(QStringLiteral("###,##0.00"));
    AtualizaTotais();
}

void TForm_DetalhesNF::AtualizaTotais()
{
    double peso = 0, valor = 0;
    qint64 volumes = 0;
    data::ClientDataSet *n = ClientDataSet_Notas;
    // Rows are read by index, so summing does not move the cursor the grid follows. A closed or
    // empty dataset leaves the sums at zero, shown as "0,000", "0" and "0,00"; a weight of 1234.5
    // is shown as "1.234,500".
    if (n->active())
        for (int i = 0; i < n->recordCount(); ++i) {
            peso += n->valueAt(i, n->fieldByName(QStringLiteral("Peso"))).toDouble();
            valor += n->valueAt(i, n->fieldByName(QStringLiteral("ValorDaNota"))).toDouble();
            volumes += n->valueAt(i, n->fieldByName(QStringLiteral("Volumes"))).toLongLong();
        }
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    Label_TotalPeso->setText(br.toString(peso, 'f', 3));
    Label_TotalVolumes->setText(QString::number(volumes));
    Label_TotalValorDaNota->setText(br.toString(valor, 'f', 2));
}

int TForm_DetalhesNF::mostra()
{
    // The title is applied here and not in the constructor because the opener can fill Titulo only
    // once the object exists.
    if (!Titulo.isEmpty())
        setWindowTitle(Titulo);
    const int r = ui::runModal(*this);
    // The invoices are released once the dialog is dismissed, so showing it again needs a new
    // AbreNotas first.
    ClientDataSet_Notas->close();
    return r;
}

} // namespace cv::manifests
