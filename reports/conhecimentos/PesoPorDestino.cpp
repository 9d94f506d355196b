/*
 * Shows on screen, without printing, the total weight unloaded at a branch in a period. The form
 * sends the branch and the dates through m_fonte and puts the single value that comes back into a
 * read-only field.
 */
#include "reports/conhecimentos/PesoPorDestino.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "shell/Conexao.h"
#include "shell/PainelDePesquisa.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace cv::reports {

// Uses the broker of dmConexao when none is passed; m_broker must be initialised before m_fonte,
// which takes it.
TForm_PesoPorDestino::TForm_PesoPorDestino(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_PesoPorDestino"), QStringLiteral("Peso por Filial Destino"), parent,
                             {QStringLiteral("Ajuda")}, QStringLiteral("Pesquisar")),
      m_broker(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_broker, "ClientDataSet_Peso"))
{
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    DateEdit_Inicio = novaData("DateEdit_Inicio");
    DateEdit_Fim = novaData("DateEdit_Fim");
    auto *periodo = linhaDoPeriodo(this, DateEdit_Inicio, DateEdit_Fim, QString::fromUtf8("até"));
    Edit_PesoTotal = new QLineEdit(this);
    Edit_PesoTotal->setObjectName(QStringLiteral("Edit_PesoTotal"));
    // The field only displays the result, and Imprimir never reads it back.
    Edit_PesoTotal->setReadOnly(true);
    criterios()->addRow(QStringLiteral("Filial Destino"), ComboBox_Filial);
    criterios()->addRow(QString::fromUtf8("Período de"), periodo);
    criterios()->addRow(QString::fromUtf8("Peso descarregado na Filial"), Edit_PesoTotal);
    try {
        preencheFiliais(ComboBox_Filial, m_broker, false, true);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Placed here because deleting m_fonte needs the complete FonteDoRelatorio.
TForm_PesoPorDestino::~TForm_PesoPorDestino() = default;

// Skips the key handling of TelaDeRelatorio by calling QWidget directly.
void TForm_PesoPorDestino::keyPressEvent(QKeyEvent *e) { QWidget::keyPressEvent(e); }

// Overrides the frame's print action with a search, so no print job is created here.
void TForm_PesoPorDestino::Imprimir()
{
    const QVariantMap opcoes{{QStringLiteral("FilialDestino"), ComboBox_Filial->currentText().left(2)},
                             {QStringLiteral("Inicio"), DateEdit_Inicio->date()},
                             {QStringLiteral("Fim"), DateEdit_Fim->date()}};
    try {
        const data::DataPacket p = m_fonte->abre(QStringLiteral("PesoPorDestino"), opcoes, QStringLiteral("Aguarde! Pesquisando")).data();
        // Only the first column of the first row is used. An empty packet and a null value both
        // count as no result, whereas a weight of zero is shown as 0. A value of 1234.5 appears as
        // 1234,5.
        const QVariant peso = p.rows.isEmpty() ? QVariant() : p.rows.first().value(0);
        if (peso.isNull()) {
            // Clears the field so that the weight of an earlier search does not stay beside the
            // message.
            Edit_PesoTotal->clear();
            ui::showMessage(QString::fromUtf8("Não há carregamento para a filia/período informado"));
            return;
        }
        // a float without display format, as the field shows it
        Edit_PesoTotal->setText(QString::number(peso.toDouble(), 'g', 15).replace(u'.', u','));
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

} // namespace cv::reports
