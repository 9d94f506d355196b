#pragma once
// "Notas sem setor": the bills waiting for boarding whose sector is missing, zoned again by the
// operational server's SetorizaConhecimento or given a sector by hand through
// AtribuiSetorAoConhecimento (which also fixes the recipient's sector). Two generations of one
// screen, each a configuration: TForm_RoteirizarNovamente (menu Form_RoteirizarNovamente) and
// TForm_SetorizarNotas (menu Form_SetorizarNotas); the server checks the same rights. The
// lists are read through DataSetProvider_Geral of ConnectionBroker_Operacional.

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::loads::sectors {

struct ConfiguracaoNotasSemSetor {
    const char *objectName;
    const char *condicao;          // the list's where clause
    bool listaSetorNaoDefinido;    // the condition names :Bairro ("SETOR NAO DEFINIDO")
    int variante;                  // the server's variant: 0 older, 1 newer
    bool perguntaAntesDeGravar;    // a bill without key: ask (newer) or refuse with "Nota sem setor"
    bool saiDaListaAoGravar;       // the bill leaves the list (in memory) once given a sector
};

class NotasSemSetor : public QWidget {
    Q_OBJECT
public:
    NotasSemSetor(const ConfiguracaoNotasSemSetor &config, remote::ConnectionBroker *operacional, QWidget *parent);

    data::ClientDataSet *ClientDataSet_Notas, *ClientDataSet_Setor;
    QTableView *DBGrid_Notas, *DBGrid_Setor;
    QLabel *Label_TotalDeRegistros;
    QLineEdit *Edit_Setor, *Edit_Nome;
    QPushButton *BitBtn_Setorizar, *BitBtn_Gravar, *BitBtn_Fechar;
    QProgressBar *ProgressBar;

    void abreListas();
    void BitBtn_SetorizarClick();
    void BitBtn_GravarClick();
    void localizaSetor(const QString &campo, const QString &texto);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void poeNaLinha(const QString &chave, const QString &bairro);
    ConfiguracaoNotasSemSetor m_config;
    remote::ConnectionBroker *m_operacional;
    bool m_aberta = false;
};

class TForm_RoteirizarNovamente : public NotasSemSetor {
public:
    explicit TForm_RoteirizarNovamente(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
};

class TForm_SetorizarNotas : public NotasSemSetor {
public:
    explicit TForm_SetorizarNotas(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
};

} // namespace cv::loads::sectors
