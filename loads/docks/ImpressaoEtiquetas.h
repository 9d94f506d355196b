#pragma once
// TForm_ImpressaoEtiquetas ("Impressão de Eitquetas código de barras", menu row
// Form_ImpressaoEtiquetas): a run of batch labels not yet tied to a product. The numbers come
// from the logistics server's ReservaLotesDeEtiqueta (right Form_ImpressaoEtiquetas); the labels
// go raw to the label printer Host.Ini names.

#include <QString>
#include <QStringList>
#include <QWidget>

class QDoubleSpinBox;
class QToolButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::loads::docas {

// Where the labels go, from Host.Ini's [Impressoras]: EtiquetaDeLoteArquivo, a file confined to
// the installation folder (Windows paths placed as the system places them), or
// EtiquetaDeLote, a printer queue ("LPT1", the Windows port, is the default queue here). With
// neither, the file "EtiquetasDeLote.prn" of the installation folder.
struct DestinoDasEtiquetas {
    QString arquivo;        // set: the labels are written here
    QString fila;           // otherwise: this queue, empty the default one
    QString erro;           // the setting cannot be used (a file outside the folder)
};
DestinoDasEtiquetas destinoDasEtiquetas(const QString &hostIni);

class TForm_ImpressaoEtiquetas : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ImpressaoEtiquetas(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);

    QDoubleSpinBox *Edit_Quantidade;
    QToolButton *Button_GerarEtiquetas, *Button_Sair;

    // The labels printed by the last run, and the numbers it reserved.
    int impressas() const { return m_impressas; }
    const QStringList &reservados() const { return m_reservados; }

    void gerarEtiquetas();

private:
    remote::ConnectionBroker *m_logistica;
    int m_impressas = 0;
    QStringList m_reservados;
};

} // namespace cv::loads::docas
