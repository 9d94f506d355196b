#pragma once
// The entry invoice on the pre-printed dot-matrix form (120 columns by 72 lines, 12 cpi, six
// lines per inch, no preview), printed instead of the mirror for the shipper of the "REMETENTE
// DO FORMULARIO" setting of branch "14".

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace cv::print { struct TextDocument; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::warehouse {

inline constexpr auto FilialDoFormulario = "14";
inline constexpr auto ConfiguracaoRemetenteDoFormulario = "REMETENTE DO FORMULARIO";

struct FormularioDaNota {
    QString notaFiscal, cfop, descricaoCfop;
    QDate emissao;
    bool mesmaUf = false;   // the addressee's state is the branch's
    QString destinatario, razaoSocial, tipoDeEndereco, endereco, numero, bairro, cep, cidade, uf, inscricao;
    struct Material {
        QString codigoCliente, unidadeNoKit;
        double quantidadeNoKit = 0, valor = 0;
    };
    struct Item {
        QString codigoDoCliente, descricao, conteudoEmbalagem, unidade;
        double quantidade = 0, valorUnitario = 0, totalDoItem = 0;
        bool imprimeKit = false;   // the product's ImprimeKitNaNf is "SIM"
    };
    QList<Item> itens;
    // The kit materials read once for the invoice: the first item that prints a kit takes them.
    QList<Material> materiais;
    QStringList observacoes;
};

// The form's pages: the upper part, the items from line 24 while the next line is not beyond
// 70, the lower part; a new page with the upper part again while items remain.
print::TextDocument formularioDaNotaDeEntrada(const FormularioDaNota &f);

// Whether the invoice prints on the form: the session at branch "14" and its trimmed sender the
// configured shipper (an empty setting prints the mirror).
bool usaFormularioDaNota(const QString &filialDaSessao, const QString &remetente, const QString &remetenteConfigurado);

// Reads the invoice (FilialLancamento, Controle) and prints it on the form. False when the
// branch has no such invoice or the print failed.
bool ImprimeFormularioNotaDeEntrada(remote::ConnectionBroker *logistica, const QString &filial, const QString &controle);

} // namespace cv::warehouse
