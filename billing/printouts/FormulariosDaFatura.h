#pragma once
// The page-report forms of the invoice: each is created on first use and kept for the run;
// it chooses its logo on its first print and keeps it, except at the installations whose logo
// depends on the invoice, where it chooses again at every print.

#include "billing/ImprimeFatura.h"
#include "billing/printouts/LogosDasFaturas.h"

namespace cv::billing {

class FormularioDePagina {
public:
    explicit FormularioDePagina(FormularioDaFatura formulario) : m_formulario(formulario) {}
    virtual ~FormularioDePagina() = default;
    virtual ResultadoDaFatura imprime(const DadosDaFatura &dados, const PedidoDaFatura &pedido) = 0;
    const QImage &logo() const { return m_logo; }

protected:
    // The logo for this print (see above).
    const QImage &escolheLogo(const DadosDaFatura &dados);
    FormularioDaFatura m_formulario;

private:
    bool m_escolhido = false;
    bool m_dependeDaFatura = false;
    QImage m_logo;
};

// "0000": the invoice with its bill list, printed, previewed or written as PDF copies.
class TForm_Fat_Carteira_Vrk : public FormularioDePagina {
public:
    TForm_Fat_Carteira_Vrk() : FormularioDePagina(FormularioDaFatura::Fatura0000) {}
    ResultadoDaFatura imprime(const DadosDaFatura &dados, const PedidoDaFatura &pedido) override;
};

// "FARC": the receipt variant; never written as PDF.
class TForm_Fat_Carteira_Vrk_Recibo : public FormularioDePagina {
public:
    TForm_Fat_Carteira_Vrk_Recibo() : FormularioDePagina(FormularioDaFatura::FaturaRecibo) {}
    ResultadoDaFatura imprime(const DadosDaFatura &dados, const PedidoDaFatura &pedido) override;
};

// The folder and file names of the PDF copies of an invoice, one per sheet in order: the
// earlier sheets "_01", "_02", ..., the last the main file.
QStringList ArquivosDaCopia(const QString &pasta, const QString &fatura, bool pastaPorFatura, int folhas);

// The forms in use (created on first use), and dropping them (tests).
FormularioDePagina &FormularioDoCodigo(const QString &codigo);
void LiberaFormulariosDaFatura();
// Registers the page reports in the dispatcher's table ("0000", "FARC", "9999", "9998", "0012").
void RegistraLayoutsDePagina();

} // namespace cv::billing
