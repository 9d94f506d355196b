#pragma once
// "Peso por Filial Destino": the weight the period's trips (not cancelled) carried on manifests to
// a destination branch, one number. The screen takes no function keys and no Ctrl+K.

#include "shell/MolduraDosRelatorios.h"

class QComboBox;
class QLineEdit;

namespace cv::remote { class ConnectionBroker; }

namespace cv::reports {

class FonteDoRelatorio;

class TForm_PesoPorDestino : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_PesoPorDestino(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_PesoPorDestino() override;

    QComboBox *ComboBox_Filial;
    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;
    QLineEdit *Edit_PesoTotal;

    // "Pesquisar"
    void Imprimir() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_broker;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
};

} // namespace cv::reports
