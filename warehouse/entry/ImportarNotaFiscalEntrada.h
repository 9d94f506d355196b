#pragma once
// Importar nota fiscal eletrônica: the shipper's file read into invoices kept in memory, shown
// with their items and order links, then handed one by one to the warehouse server, which
// stores each with its own numbering and answers; an accepted one is sent to the dock check.
// The workstation writes no table. Opened by the scheduling screen's "Importar NF-e".

#include "warehouse/entry/ImportacaoDeNotas.h"

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTextEdit;
class QWidget;

namespace cv::remote { class ConnectionBroker; }

namespace cv::warehouse {

class TForm_ImportarNotaFiscalEntrada : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ImportarNotaFiscalEntrada(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    ~TForm_ImportarNotaFiscalEntrada() override;

    // "Clique aqui para localizar o arquivo a ser importado".
    void localizarArquivo();
    // "Enviar notas fiscais para o banco de dados".
    void enviar();

    const QList<NotaImportada> &notas() const { return m_leitura.notas; }
    QString log() const;
    int inseridos() const { return m_inseridos; }
    int rejeitados() const { return m_rejeitados; }

    // The open dialog; tests give the file.
    std::function<QString()> escolheArquivo;

    QTabWidget *PageControl = nullptr;
    QWidget *Panel_Importacao = nullptr;
    QPushButton *Button_Localizar = nullptr, *Button_Enviar = nullptr, *Button_Fechar = nullptr;
    QTableView *DBGrid_Notas = nullptr, *DBGrid_Itens = nullptr, *DBGrid_Pedidos = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QLabel *Label_Registros = nullptr, *Label_Notas = nullptr, *Label_Itens = nullptr;
    QLabel *Label_Inseridos = nullptr, *Label_FaltaInformacao = nullptr, *Label_Inconsistencias = nullptr;
    QTextEdit *RichEdit_Log = nullptr;

private:
    void mostraNotas();
    void mostraNota(int linha);
    void contadores(int linhas, int notas, int itens);
    remote::ConnectionBroker *m_logistica;
    QString m_pastaInicial;
    LeituraDaImportacao m_leitura;
    QStandardItemModel *m_notas = nullptr, *m_itens = nullptr, *m_pedidos = nullptr;
    int m_inseridos = 0, m_rejeitados = 0;
};

} // namespace cv::warehouse
