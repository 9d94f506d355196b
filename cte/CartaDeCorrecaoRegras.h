#pragma once
// The paper correction letter's rules without widgets, shared by the screen and the server: the
// 45 correctable fields in the screen's order, the count a letter allows, the history line of a
// correction and the letter's texts.

#include "platform/data/DataPacket.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace cv::cte {

struct CampoDaCarta {
    int codigo;
    const char *rotulo;    // the check box's caption, named in the history line
    const char *legenda;   // the name in the letter's legend
    bool valor;            // a value editor: its history line has its own wording
};

// In the order of the editors on the screen, which is the order the letter lists them.
inline constexpr CampoDaCarta kCamposDaCarta[] = {
    {1, "Razão Social", "Razão Social", false},
    {2, "Endereço", "Endereço", false},
    {3, "Município", "Município", false},
    {4, "Estado", "Estado", false},
    {5, "Nº de Inscr. CNPJ", "Nº de Inscr. CNPJ", false},
    {7, "Natur.Operação", "Natureza de Operação", false},
    {8, "Via de Transporte", "Via de Transporte", false},
    {9, "Data de Emissão", "Data de Emissão", false},
    {10, "Data Saída Prod.", "Data de Saída dos Produtos", false},
    {6, "Nº de Inscr. Est.", "Nº de Inscr. Estadual", false},
    {11, "Unidade (Prod.)", "Unidade (Produto)", false},
    {12, "Quantidade (Prod.)", "Quantidade (Produto)", false},
    {13, "Descrição do Prod.", "Descrição do Produto", false},
    {14, "Preço Unitário", "Preço Unitário", true},
    {15, "Valor do Produto", "Valor do Produto", true},
    {16, "Valor Total Nota", "Valor Total da Nota", true},
    {17, "Alíquota ICMS", "Alíquota do ICMS", false},
    {19, "Nome do Transp.", "Nome do transportador", false},
    {20, "Endereço do Transp.", "Endereço do Transportador", false},
    {18, "Valor do ICMS", "Valor do ICMS", true},
    {42, "Subst. Tributária", "Substituição Tributária", false},
    {43, "Observação 1", "Observações 1", false},
    {21, "Placa do Veículo", "Placa do Veículo", false},
    {44, "Observação 2", "Observações 2", false},
    {22, "Classificação Fiscal", "Classificação Fiscal", false},
    {23, "Termo Isenção ICMS", "Termo de Isenção ICMS", false},
    {24, "Base de Cálc. ICMS", "Base de Cálculo do ICMS", false},
    {25, "Peso Bruto", "Peso Bruto", false},
    {26, "Peso Líquido", "Peso Líquido", false},
    {27, "Acondicionamento", "Acondicionamento", false},
    {28, "Valor do Frete", "Valor do Frete", true},
    {29, "Nºs Nota Fiscal", "Nº Nota Fiscal", false},
    {30, "Peso do Produto (kg)", "Peso do Produto (kg)", false},
    {31, "Responsável Pagto. Frete", "Responsável Pgto. Frete", false},
    {32, "Local de Entrega", "Local de Entrega", false},
    {33, "Nº de Documento", "Número de Documento", false},
    {34, "Advalorem", "Advalorem", true},
    {35, "Gris", "Gris", true},
    {37, "Frete Peso", "Frete Peso", true},
    {38, "Taxa de Coleta", "Taxa de Coleta", true},
    {39, "Pedágio", "Pedágio", true},
    {36, "Taxas", "Taxas", true},
    {40, "Remetente", "Remetente", false},
    {41, "Destinatário", "Destinatário", false},
    {45, "Consignatário", "Consignatário", false},
};
inline constexpr int kMaximoDeCorrecoes = 10;

inline const CampoDaCarta *campoDaCarta(int codigo)
{
    for (const CampoDaCarta &c : kCamposDaCarta)
        if (c.codigo == codigo)
            return &c;
    return nullptr;
}

// The field's code as the letter prints it.
inline QString codigoDaCarta(int codigo) { return QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0')); }

struct CorrecaoDaCarta {
    int codigo = 0;
    QString texto;
    bool operator==(const CorrecaoDaCarta &) const = default;
};

enum class ContagemDaCarta { Nenhuma, Permitida, MaisDeDez };
inline ContagemDaCarta contagemDaCarta(qsizetype preenchidas)
{
    if (preenchidas < 1)
        return ContagemDaCarta::Nenhuma;
    return preenchidas > kMaximoDeCorrecoes ? ContagemDaCarta::MaisDeDez : ContagemDaCarta::Permitida;
}
inline QString avisoDaContagem(ContagemDaCarta c)
{
    switch (c) {
    case ContagemDaCarta::Nenhuma:
        return QString::fromUtf8("Não foram informados campos para esta Carta de Correção! Informe pelo menos um campo.");
    case ContagemDaCarta::MaisDeDez:
        return QString::fromUtf8("Foram selecionados mais de 10 campos para esta Carta de Correção! É permitido informar apenas 10 "
                                 "retificações em cada Carta de Correção.");
    default:
        return {};
    }
}

// The bill's history line of one correction, written when `quando` (date and time) by `login`.
inline QString historicoDaCorrecao(const CampoDaCarta &campo, const QString &texto, const QString &login, const QDateTime &quando)
{
    return quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
           + QString::fromUtf8(campo.valor ? " - Foi emitido Carta Correção pelo usuário " : " - Foi realizada Carta Correção pelo usuário ")
           + login + QString::fromUtf8(" e retificado o campo ") + QString::fromUtf8(campo.rotulo)
           + QString::fromUtf8(" com a seguinte descrição: ") + texto;
}

// The letter's address of the issuing branch: cut as the letter's frame allows.
inline QString enderecoDaCarta(const QString &tipo, const QString &endereco, const QString &numero)
{
    return tipo.left(3) + u' ' + endereco.left(25) + u',' + numero.left(4);
}

// The corrections of one letter on the wire: a packet of rows (Codigo, Texto).
inline data::DataPacket pacoteDaCarta(const QList<CorrecaoDaCarta> &correcoes)
{
    data::DataPacket p;
    data::FieldDef codigo, texto;
    codigo.name = QStringLiteral("Codigo");
    codigo.type = data::FieldType::Integer;
    texto.name = QStringLiteral("Texto");
    texto.size = 255;
    p.fields = {codigo, texto};
    for (const CorrecaoDaCarta &c : correcoes)
        p.rows.append(data::Row{c.codigo, c.texto});
    return p;
}
inline QList<CorrecaoDaCarta> correcoesDoPacote(const data::DataPacket &p)
{
    QList<CorrecaoDaCarta> lista;
    const int codigo = p.indexOf(QStringLiteral("Codigo")), texto = p.indexOf(QStringLiteral("Texto"));
    if (codigo < 0 || texto < 0)
        return lista;
    for (const data::Row &r : p.rows)
        lista.append({r.value(codigo).toInt(), r.value(texto).toString()});
    return lista;
}

} // namespace cv::cte
