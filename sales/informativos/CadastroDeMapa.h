#pragma once
// "Cadastro de Mapa": the pages of a map book, each a picture (kept as a bitmap) with the numbers
// of the pages above and below it. New, save (sent at once), cancel, delete and the navigator
// work on the pages; "Mapa" stores a JPEG or bitmap file in the page being edited.

#include <QWidget>

#include <functional>

class QCloseEvent;
class QLabel;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; }

namespace cv::sales {

class TForm_CadastroDeMapa : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CadastroDeMapa(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Mapa;
    ui::DBEdit *DBEdit_Pagina, *DBEdit_MapaSuperior, *DBEdit_MapaInferior;
    QLabel *Image_Mapa;
    QPushButton *BitBtn_Novo, *BitBtn_Salvar, *BitBtn_Cancelar, *BitBtn_Excluir, *BitBtn_Sair, *BitBtn_Mapa;
    QPushButton *BitBtn_Primeiro, *BitBtn_Anterior, *BitBtn_Proximo, *BitBtn_Ultimo;

    void Novo();
    void Salvar();
    void Cancelar();
    void Excluir();
    // "Mapa": the picture dialog; a cancelled dialog cancels the page's pending edit.
    void Mapa();

    // The picture dialog's answer (tests answer it); empty when cancelled.
    std::function<QString()> escolheMapa;

protected:
    // A page not saved is not dropped without the user's word.
    void closeEvent(QCloseEvent *e) override;

private:
    void mostraMapa();
    bool envia();
};

} // namespace cv::sales
