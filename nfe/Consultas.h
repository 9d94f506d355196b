#pragma once
// The SQL texts of the received NF-e store and of the screens that read it, in the dialect both
// engines take (parameters by name).

namespace cv::nfe::consulta {

// One stored NF-e by its key, with the XML for the DANFE and the entry's invoice row.
inline constexpr auto NFeDaChave =
    "Select Chave, Emitente, NomeDoEmitente, Destinatario, NomeDoDestinatario, NumeroNF, Serie, Emissao, ValorTotal, Peso, "
    "Volumes, Produtos, ModalidadeDoFrete, Ambiente, Versao, Protocolo, GravadaEm, GravadaPor, Xml "
    "From NFeRecebida where Chave=:Chave";
// The bills whose invoice rows carry the key (DANFE holds the key of the NF-e row).
inline constexpr auto ConhecimentosDaChave =
    "Select FilialLancamento, Controle From ConhecimentoNotaFiscal where DANFE=:Chave order by FilialLancamento, Controle";
// Whether the server keeps the store at all (the invoice entry's reader box depends on it).
inline constexpr auto ArmazemDisponivel = "Select Count(*) From NFeRecebida where 1=0";
// Whether the store already keeps the key (the server's own read).
inline constexpr auto ExisteNFeRecebida = "Select Count(*) From NFeRecebida where Chave=:Chave";
inline constexpr auto GravaNFeRecebida =
    "Insert into NFeRecebida (Chave, Emitente, NomeDoEmitente, Destinatario, NomeDoDestinatario, NumeroNF, Serie, Emissao, "
    "ValorTotal, Peso, Volumes, Produtos, ModalidadeDoFrete, Ambiente, Versao, Protocolo, Xml, GravadaEm, GravadaPor) values "
    "(:Chave, :Emitente, :NomeDoEmitente, :Destinatario, :NomeDoDestinatario, :NumeroNF, :Serie, :Emissao, :ValorTotal, :Peso, "
    ":Volumes, :Produtos, :ModalidadeDoFrete, :Ambiente, :Versao, :Protocolo, :Xml, :GravadaEm, :GravadaPor)";
inline constexpr auto AmbienteDaFilial = "Select Coalesce(Ambiente, '') From FILIAL where Filial=:Filial";

}  // namespace cv::nfe::consulta
