#pragma once
// "Recepção de Manifesto - Parceiros": the partner files ("MA*.XML") of the branch's reception
// folder (INFORMACAOACLIENTE/INFORMACAOACLIENTELOCAL, the installation folder when it has none),
// one loaded and shown, and received through ReceberManifestoXMLNovo of
// ConnectionBroker_OperacionalCadastro into the branch named by the file's partner code. The
// look-ups come through DataSetProvider_Geral of ConnectionBroker_Operacional. Opened from the
// menu row whose Form is "Form_RecebimentoManisfesto" (the server checks the same right).

#include "platform/data/DataPacket.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::manifests {

class TForm_RecebimentoManisfesto : public QWidget {
    Q_OBJECT
public:
    // Null brokers: the module's own (dmConexao).
    explicit TForm_RecebimentoManisfesto(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *cadastro = nullptr,
                                         QWidget *parent = nullptr);
    ~TForm_RecebimentoManisfesto() override;

    data::ClientDataSet *ClientDataSet_Pasta, *ClientDataSet_Filial, *ClientDataSet_VerDadosCnh;
    QLineEdit *Edit_PastaLocal;
    QListWidget *FileListBox_Manifesto;
    QLabel *Label_Viagem, *Label_Manifesto, *Label_Veiculo, *Label_Motorista;
    QLabel *Label_Conhecimentos, *Label_Peso, *Label_Volumes, *Label_ValorDaNota, *Label_Frete;
    QTableView *DBGrid_Conhecimentos;
    QToolButton *BitBtn_Receber, *BitBtn_Fechar;

    QString pasta() const { return m_pasta; }
    // The file of the list's current row, loaded and shown; false (after the message) when it is no
    // file of the exchange.
    bool CarregaArquivo();
    void Receber();

private:
    QString arquivoSelecionado() const;
    void limpa();

    remote::ConnectionBroker *m_operacional, *m_cadastro;
    QString m_pasta, m_carregado;
    data::DataPacket m_viagem;
};

} // namespace cv::manifests
