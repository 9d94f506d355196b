#pragma once
// TForm_AlteraFilial: switches the session to another branch without logging in again. The
// list reads table Filial through `ConnectionBroker_Licenca`; the session is reloaded with
// CarregaSessao through `ConnectionBroker_Acesso`. Opened by the main window's picture
// "Troca de Filial" (MASTER, ADMINISTRADOR, Nivel 8 or 9).

#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; class ProviderConnection; }

namespace cv::shell {

struct TConfig;

class TForm_AlteraFilial : public QWidget {
    Q_OBJECT
public:
    // The main window's connections and record (the program's when there is none).
    explicit TForm_AlteraFilial(QWidget *parent = nullptr);
    TForm_AlteraFilial(data::ProviderConnection &licenca, data::ProviderConnection &acesso, TConfig &config, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Filial = nullptr;
    QTableView *Grid_Filial = nullptr;
    QPushButton *BitBtn_Aceitar = nullptr;

    void BitBtn_AceitarClick();
    QString campo(const char *nome) const;   // a read-only field of the top panel by caption key

private:
    void monta();
    data::ProviderConnection *m_licenca;
    data::ProviderConnection *m_acesso;
    TConfig &m_config;
    QList<QLabel *> m_campos;
};

} // namespace cv::shell
