/*
 * Lets the user pick one pending pickup of a customer in a modal dialog and returns its key.
 * EscolheColetaPendente builds the dialog over two datasets owned by the caller, runs it, and
 * afterwards reads the key from the current record of the pickup dataset. The dataset's cursor
 * thus carries the choice, not a member of the dialog. While the dialog is open, each scroll of
 * that dataset reloads the notes shown below the grid.
 */
#include "invoices/BaixaAutomaticaDeColeta.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ConsultaComum.h"

#include <QFont>
#include <QStyledItemDelegate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::invoices {

namespace {

// Gives an empty string for a null, closed or empty dataset and for an unknown field, so callers
// can build titles and keys without checks of their own.
QString campoDaEscolha(data::ClientDataSet *ds, const char *nome)
{
    if (!ds || !ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString() : QString();
}

// The pickup's number in bold and its fee on a highlight, so the eye finds them in the row.
class DestaqueDaColeta : public QStyledItemDelegate {
public:
    // One flag selects the effect: true makes the text bold, false paints the background pale
    // yellow.
    DestaqueDaColeta(bool negrito, QObject *pai) : QStyledItemDelegate(pai), m_negrito(negrito) {}
protected:
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        // The base call must come first, because it fills the option from the model and would
        // overwrite the font or background set here.
        QStyledItemDelegate::initStyleOption(o, i);
        if (m_negrito)
            o->font.setBold(true);
        else
            o->backgroundBrush = QBrush(QColor(255, 255, 160));
    }
private:
    bool m_negrito;
};

} // namespace

TForm_BaixaAutomaticaDeColeta::TForm_BaixaAutomaticaDeColeta(data::ClientDataSet *coletas, data::ClientDataSet *remetente,
                                                             QWidget *parent)
    : QDialog(parent), m_coletas(coletas), m_remetente(remetente)
{
    setObjectName(QStringLiteral("Form_BaixaAutomaticaDeColeta"));
    setWindowTitle(QString::fromUtf8("Baixa Automática de Coletas Pendente"));
    // setWindowFlags replaces the whole set, so each wanted button is named; maximise is left out.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    resize(980, 480);
    auto *l = new QVBoxLayout(this);
    Panel_Cliente = new QLabel(QStringLiteral("Coletas Pendentes ->"), this);
    Panel_Cliente->setObjectName(QStringLiteral("Panel_Cliente"));
    QFont negrito = Panel_Cliente->font();
    negrito.setBold(true);
    Panel_Cliente->setFont(negrito);
    l->addWidget(Panel_Cliente);

    DBGrid_Coletas = shell::CriaGradeConsulta(this, coletas,
                                              {{QStringLiteral("Usuario"), QString::fromUtf8("Usuário"), 90, {}},
                                               {QStringLiteral("Coleta"), QStringLiteral("Coleta"), 80, {}},
                                               {QStringLiteral("SerieDaColeta"), QString::fromUtf8("Série"), 50, {}},
                                               {QStringLiteral("PedidoDataHora"), QStringLiteral("Pedido"), 120, {}},
                                               {QStringLiteral("NotaFiscal"), QStringLiteral("N.F"), 80, {}},
                                               {QStringLiteral("Volumes"), QStringLiteral("Vol(s)"), 50, {}},
                                               {QStringLiteral("Peso"), QStringLiteral("Peso"), 70, {}},
                                               {QStringLiteral("RazaoSocialDes"), QString::fromUtf8("Destinatário"), 220, {}},
                                               {QStringLiteral("CidadeDes"), QStringLiteral("Cidade"), 130, {}},
                                               {QStringLiteral("UfDes"), QStringLiteral("Uf"), 30, {}},
                                               {QStringLiteral("TarifaDeColeta"), QStringLiteral("Taxa Coleta"), 80, {}}},
                                              QStringLiteral("DBGrid_Coletas"));
    // Columns count from 0 in the list above: 1 is Coleta and 10 is TarifaDeColeta. Inserting or
    // moving a column means changing these numbers. The view does not own its delegates, so the
    // grid is passed as their parent to have them deleted with it.
    DBGrid_Coletas->setItemDelegateForColumn(1, new DestaqueDaColeta(true, DBGrid_Coletas));
    DBGrid_Coletas->setItemDelegateForColumn(10, new DestaqueDaColeta(false, DBGrid_Coletas));
    l->addWidget(DBGrid_Coletas, 1);

    DBMemo_Observacao = new QPlainTextEdit(this);
    DBMemo_Observacao->setObjectName(QStringLiteral("DBMemo_Observacao"));
    DBMemo_Observacao->setReadOnly(true);
    DBMemo_Observacao->setMaximumHeight(90);
    l->addWidget(DBMemo_Observacao);

    auto *botoes = new QHBoxLayout;
    BitBtn_Baixar = new QPushButton(QStringLiteral("Baixar a Coleta Selecionada"), this);
    BitBtn_Baixar->setObjectName(QStringLiteral("BitBtn_Baixar"));
    BitBtn_NaoBaixar = new QPushButton(QString::fromUtf8("Não Baixar nenhuma Coleta"), this);
    BitBtn_NaoBaixar->setObjectName(QStringLiteral("BitBtn_NaoBaixar"));
    botoes->addStretch();
    botoes->addWidget(BitBtn_Baixar);
    botoes->addWidget(BitBtn_NaoBaixar);
    l->addLayout(botoes);
    connect(BitBtn_Baixar, &QPushButton::clicked, this, &QDialog::accept);
    // Closing the window also ends in reject, so it has the same effect as this button.
    connect(BitBtn_NaoBaixar, &QPushButton::clicked, this, &QDialog::reject);
    ui::onFieldExit(DBGrid_Coletas, [this] { BitBtn_Baixar->setFocus(); });
    // With this as context, the connection ends with the dialog, and a dataset that lives longer
    // does not call into a destroyed window.
    if (coletas)
        connect(coletas, &data::ClientDataSet::scrolled, this, [this] { mostraObservacao(); });
    // No scroll has happened yet, so the first record's notes must be loaded directly.
    mostraObservacao();
}

// Fills in the customer when the window is shown, from the sender record current at that moment.
// Without a sender record the label reads "CLIENTE -> -".
void TForm_BaixaAutomaticaDeColeta::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    const QString razao = campoDaEscolha(m_remetente, "RazaoSocial").trimmed();
    setWindowTitle(QString::fromUtf8("Baixa Automática de Coletas Pendente -> ") + razao);
    Panel_Cliente->setText(QStringLiteral("CLIENTE -> ") + campoDaEscolha(m_remetente, "Cnpj").trimmed() + u'-' + razao);
    DBGrid_Coletas->setFocus();
}

// Rebuilds the memo from the detail records nested in the current pickup, one line per record.
void TForm_BaixaAutomaticaDeColeta::mostraObservacao()
{
    QStringList linhas;
    if (m_coletas && m_coletas->active() && !m_coletas->isEmpty()) {
        if (data::Field *f = m_coletas->findField(QStringLiteral("SQLDataSet_MostrarColetaObs"))) {
            data::ClientDataSet *obs = f->nestedDataSet();
            // The nested set is opened on demand. If opening throws a std::exception, the memo
            // stays empty and the pickup can still be chosen.
            if (obs && !obs->active()) {
                try {
                    obs->open();
                } catch (const std::exception &) {
                }
            }
            if (obs && obs->active()) {
                // The comma expression moves to the first detail record before testing for
                // emptiness. Only the nested cursor moves; the pickup cursor must stay put because
                // it holds the user's selection.
                for (bool ok = (obs->first(), !obs->isEmpty()); ok && !obs->eof(); obs->next())
                    linhas.append(campoDaEscolha(obs, "Observacao").trimmed());
            }
        }
    }
    // Runs in every case, so moving to a pickup without notes clears the text of the one before.
    DBMemo_Observacao->setPlainText(linhas.join(u'\n'));
}

// Returns the branch and the control number joined without a separator or trimming: "01" and
// "000123" give "01000123". The result is empty when the user declines, and also when the dialog
// is accepted with no record to read.
QString EscolheColetaPendente(data::ClientDataSet *coletas, data::ClientDataSet *remetente, QWidget *parent)
{
    TForm_BaixaAutomaticaDeColeta janela(coletas, remetente, parent);
    if (ui::runModal(janela) != QDialog::Accepted)
        return {};
    return campoDaEscolha(coletas, "FilialLancamento") + campoDaEscolha(coletas, "Controle");
}

} // namespace cv::invoices
