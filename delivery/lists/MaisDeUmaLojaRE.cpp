/*
 * Shows the stores of an already opened dataset in a grid and lets the user accept one; the choice
 * is the dataset's current row, which the opener reads afterwards. When only active stores may be
 * chosen, ativa() decides for both ways of accepting: it enables the Ok button as the row changes,
 * and eventFilter asks it again when Enter is pressed in the grid.
 */
#include "delivery/lists/MaisDeUmaLojaRE.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "shell/ConsultaComum.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::delivery {

namespace {

// The store's Ativo in red, so an inactive one stands out before it is refused.
class EmVermelho : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class fills the palette, so the red has to be set after it. HighlightedText is set
    // too, or the selected row would lose the colour.
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        o->palette.setColor(QPalette::Text, Qt::red);
        o->palette.setColor(QPalette::HighlightedText, Qt::red);
    }
};

} // namespace

TForm_MaisDeUmaLojaRE::TForm_MaisDeUmaLojaRE(data::ClientDataSet *lojas, QWidget *parent, Escolha escolha)
    : QDialog(parent), m_lojas(lojas), m_escolha(escolha)
{
    setObjectName(QStringLiteral("Form_MaisDeUmaLojaRE"));
    setWindowTitle(QString::fromUtf8("Lojas Disponíveis com o mesmo número"));
    auto *raiz = new QVBoxLayout(this);
    QList<data::DataSetModel::Column> colunas{{QStringLiteral("Fantasia"), QStringLiteral("Fantasia"), 180, {}},
                                              {QStringLiteral("RazaoSocial"), QStringLiteral("RazaoSocial"), 240, {}},
                                              {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 140, {}},
                                              {QStringLiteral("Uf"), QStringLiteral("Uf"), 40, {}}};
    if (escolha == SoLojasAtivas)
        colunas << data::DataSetModel::Column{QStringLiteral("Ativo"), QStringLiteral("Ativo"), 50, {}};
    DBGrid_Lojas = shell::CriaGradeConsulta(this, lojas, colunas, QStringLiteral("DBGrid_Lojas"));
    // Ativo was appended last, so its index is the size less one: 4 of the five columns. The view
    // does not take ownership of a delegate, hence the grid as its parent.
    if (escolha == SoLojasAtivas)
        DBGrid_Lojas->setItemDelegateForColumn(int(colunas.size()) - 1, new EmVermelho(DBGrid_Lojas));
    raiz->addWidget(DBGrid_Lojas, 1);
    raiz->addLayout(shell::LinhaOkCancelar(this, BitBtn_Ok, BitBtn_Cancelar));
    BitBtn_Ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));
    // the opener shows it only with stores to choose from
    BitBtn_Ok->setEnabled(lojas && lojas->active() && !lojas->isEmpty() && ativa());
    // The state set above covers only the first row; each move to another row asks again. With the
    // dialog as context the connection ends with it, while the dataset may live on.
    if (escolha == SoLojasAtivas && lojas) {
        connect(lojas, &data::ClientDataSet::scrolled, this, [this] { BitBtn_Ok->setEnabled(ativa()); });
        DBGrid_Lojas->installEventFilter(this);
    }
    resize(escolha == SoLojasAtivas ? 700 : 640, 320);
}

// With QualquerLoja it is true even without a dataset, which is why the constructor checks the
// rows separately. Otherwise no row, no Ativo field or a value other than SIM counts as inactive.
bool TForm_MaisDeUmaLojaRE::ativa() const
{
    if (m_escolha == QualquerLoja)
        return true;
    const data::Field *f = m_lojas && m_lojas->active() && !m_lojas->isEmpty() ? m_lojas->findField(QStringLiteral("Ativo")) : nullptr;
    return f && f->asString().trimmed() == QLatin1String("SIM");
}

// Disabling Ok does not cover Enter in the grid, so the key is checked here, with a message for a
// refused store. Installed only for SoLojasAtivas.
bool TForm_MaisDeUmaLojaRE::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid_Lojas && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (!ativa())
                ui::showMessage(QString::fromUtf8("Loja esta Inativa!"));
            else
                accept();
            // The key is consumed in both cases, so the grid does not act on it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace cv::delivery
