#pragma once
// "Parâmetros para geração do manifesto" (TForm_MontagemCargaManifestoParametros): the older
// load screen's choice of the manifest's destination branch and series before it calls
// CriarManifestoPelaCarga. Reads FILIAL and FormularioSerieFilial through the operational
// server's generic provider; writes nothing.

#include <QDialog>

class QComboBox;
class QPushButton;

namespace cv::data { class ProviderConnection; }

namespace cv::loads {

class TForm_MontagemCargaManifestoParametros : public QDialog {
    Q_OBJECT
public:
    TForm_MontagemCargaManifestoParametros(data::ProviderConnection *operacional, const QString &filialDeOrigem,
                                           QWidget *parent = nullptr);

    QComboBox *ComboBox_FilialDestino, *ComboBox_Serie;
    QPushButton *BitBtn_Ok, *BitBtn_Cancelar;

    // What the dialog kept on closing: the destination's two characters, the series (12 at most).
    QString filialDestino() const { return m_destino; }
    QString serie() const { return m_serie; }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;

private:
    data::ProviderConnection *m_operacional;
    QString m_origem, m_destino, m_serie;
    bool m_lido = false;
};

} // namespace cv::loads
