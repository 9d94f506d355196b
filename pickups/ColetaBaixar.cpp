/*
 * Adds the pickup date and the branch to the search panel that the base frame has already built,
 * and hands both back to the frame through its virtual methods. Without the base constructor's
 * panel and its horizontal layout there is nothing to insert into.
 */
#include "pickups/ColetaBaixar.h"

#include "platform/ui/MaskEdit.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>

namespace cv::pickups {

TForm_ColetaBaixar::TForm_ColetaBaixar(remote::ConnectionBroker *coleta, QWidget *parent)
    : QuadroDeMovimentoDeColeta(MovimentoDeColeta::Baixa, "Form_ColetaBaixar", QStringLiteral("Baixar Ordem de Coleta"),
                                QStringLiteral("&Salvar F6"), QStringLiteral("BaixarOrdemDeColeta"), coleta, parent)
{
    auto *pl = static_cast<QHBoxLayout *>(painelDePesquisa()->layout());
    // The stretch is the last item, so inserting from this index keeps the new boxes to its left;
    // the offsets 0 to 3 below put them in reading order.
    const int antesDoFim = pl->count() - 1;   // before the stretch
    Edit_DataDaColeta = new ui::MaskEdit(painelDePesquisa());
    Edit_DataDaColeta->setObjectName(QStringLiteral("Edit_DataDaColeta"));
    Edit_DataDaColeta->setEditMask(QStringLiteral("99/99/9999;1; "));
    // the workstation's day as a proposal; the server bounds what is saved
    Edit_DataDaColeta->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    ComboBox_Filial = new QComboBox(painelDePesquisa());
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    const shell::TConfig &c = shell::Config();
    ComboBox_Filial->addItem(c.Filial + u' ' + c.Sigla);
    ComboBox_Filial->setCurrentIndex(0);
    ComboBox_Filial->setEnabled(false);   // the search always uses the session's branch
    pl->insertWidget(antesDoFim, new QLabel(QStringLiteral("Data da Coleta"), painelDePesquisa()));
    pl->insertWidget(antesDoFim + 1, Edit_DataDaColeta);
    pl->insertWidget(antesDoFim + 2, new QLabel(QStringLiteral("Filial"), painelDePesquisa()));
    pl->insertWidget(antesDoFim + 3, ComboBox_Filial);
    setTabOrder(Edit_Coleta, Edit_DataDaColeta);
    setTabOrder(Edit_DataDaColeta, BitBtn_Gravar);
}

// The item's text is branch, blank, abbreviation, so the first two characters are the branch: "01
// ABC" gives "01".
QString TForm_ColetaBaixar::filialDaPesquisa() const { return ComboBox_Filial->currentText().left(2); }

} // namespace cv::pickups
