/*
 * Builds and reads the criteria widgets the movement screens have in common. A list made by
 * listaDeSeries starts empty, is filled with unchecked items through acrescentaSerie, and is read
 * back by seriesMarcadas as the texts the user ticked; the widget itself holds the only state.
 */
#include "reports/movimento/CamposDoMovimento.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>

namespace cv::reports {

// The two buttons go back to the caller through the reference parameters. The layout makes both
// children of `datas`, and sibling radio buttons exclude each other, so checking one unchecks the
// other.
QWidget *periodoComReferencia(QWidget *tela, QDateEdit *inicio, QDateEdit *fim, QRadioButton *&emissao, QRadioButton *&cadastro)
{
    emissao = new QRadioButton(QString::fromUtf8("Emissão"), tela);
    emissao->setObjectName(QStringLiteral("RadioButton_Emissao"));
    emissao->setChecked(true);
    cadastro = new QRadioButton(QStringLiteral("Cadastro"), tela);
    cadastro->setObjectName(QStringLiteral("RadioButton_Cadastro"));
    auto *datas = new QWidget(tela);
    auto *h = new QHBoxLayout(datas);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(linhaDoPeriodo(tela, inicio, fim, QString::fromUtf8("até")));
    h->addWidget(emissao);
    h->addWidget(cadastro);
    h->addStretch();
    return datas;
}

QListWidget *listaDeSeries(QWidget *tela)
{
    auto *lista = new QListWidget(tela);
    lista->setObjectName(QStringLiteral("CheckListBox_Serie"));
    lista->setMaximumHeight(80);
    return lista;
}

void acrescentaSerie(QListWidget *lista, const QString &serie)
{
    // Building the item with the list as parent appends it and gives the list its ownership, so no
    // addItem or delete follows.
    auto *item = new QListWidgetItem(serie, lista);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

void preencheSeries(QListWidget *lista, remote::ConnectionBroker *broker)
{
    // Cleared before the read, so a server error leaves an empty list and not the earlier series.
    lista->clear();
    try {
        const data::DataPacket p = leRelatorioAuxiliar(broker, QStringLiteral("SeriesDoMovimento"));
        for (const data::Row &r : p.rows)
            acrescentaSerie(lista, textoDaLinha(p, r, "SerieDoConhecimento").trimmed());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

QStringList seriesMarcadas(const QListWidget *lista)
{
    QStringList l;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->checkState() == Qt::Checked)
            l << lista->item(i)->text();
    return l;
}

} // namespace cv::reports
