#pragma once
// TForm_GoogleMapa, "Google Maps": an address on the map service's search page, shown inside the
// window under the document, CNPJ and company name it was asked for. Where the internal browser
// cannot start the page opens in the desktop's browser (the shell's web-page opener), with a
// message saying why. The service's host is the [Mapas] Servidor key of Host.Ini.

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace cv::pickups {

inline constexpr auto ServidorDeMapasPadrao = "https://www.google.com";

// The host from Host.Ini at `caminhoDoIni` (the installation's when empty), or the default.
QString servidorDeMapas(const QString &caminhoDoIni = {});

// "Cidade,Uf,TipoDeEndereco Endereco Numero,Cep", each piece trimmed as the map search takes it.
QString textoDoEnderecoNoMapa(const QString &Cidade, const QString &Uf, const QString &TipoDeEndereco, const QString &Endereco,
                              const QString &Numero, const QString &Cep);
// The search page for that text: path "/maps", key "q", the value encoded so "&" or "#" in a
// street stays part of the address.
QUrl enderecoDoMapa(const QString &servidor, const QString &textoDoEndereco);

// Makes the view that shows the page (its "url" property loads it): the internal browser unless a
// test puts another; an empty function puts the internal browser back.
using FabricaDoNavegador = std::function<QWidget *(QWidget *pai, QString *motivo, const std::function<void(const QString &)> &falhou)>;
void setFabricaDoNavegador(FabricaDoNavegador fabrica);

class TForm_GoogleMapa : public QWidget {
    Q_OBJECT
public:
    explicit TForm_GoogleMapa(QWidget *parent = nullptr);

    QLabel *Panel_Titulo = nullptr;
    QLineEdit *Edit_Documento = nullptr;
    QLineEdit *Edit_Cnpj = nullptr;
    QLineEdit *Edit_RazaoSocial = nullptr;
    QPushButton *BitBtn_Ajuda = nullptr;
    QPushButton *BitBtn_Fechar = nullptr;

    QWidget *WebBrowser = nullptr;   // the page inside the window; null while the desktop's browser shows it

    QUrl endereco() const { return m_endereco; }
    void abre(const QUrl &url);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void noNavegadorDoSistema(const QString &motivo);

    QUrl m_endereco;
    bool m_semNavegadorInterno = false;
};

// Shows the map window (created once, maximised among the main window's children) for the address.
TForm_GoogleMapa *MostraMapaDoEndereco(const QString &Cidade, const QString &Uf, const QString &TipoDeEndereco,
                                       const QString &Endereco, const QString &Numero, const QString &Cep, const QString &Cnpj,
                                       const QString &RazaoSocial, const QString &Documento, const QString &Titulo);

} // namespace cv::pickups
